#pragma once

#include "catalog/skin_data_list.h"
#include "game/skins/skin_applier.h"

namespace game {

/// Buys, unlocks and selects skins. Every unlock and selection is saved at once.
class SkinManager : public engine::Component {
 public:
  static inline engine::Ref<SkinManager> Instance;

  const catalog::SkinDataList* skinDatabase = nullptr;
  engine::Ref<SkinApplier> playerSkin;  ///< Set by the player's applier when it starts.

  /// Puts the saved skin on the player. Without one, the default skin becomes the saved one.
  void LoadSkin();
  /// Does nothing for an index that the catalogue lacks.
  void LoadSkin(SkinApplier& applier, int index) const;

  /// False when the skin is already owned or too dear. Buying does not select it.
  bool BuySkin(const catalog::SkinData& skin);
  /// Ignores a skin that is locked or unknown.
  void SelectSkin(std::string_view skinId);
  void UnLockSkin(const catalog::SkinData& skin);
  void UnLockAllSkin();

  const catalog::SkinData* GetRandomSkin() const;
  /// The saved skin, or else the default one.
  const catalog::SkinData* GetSkinCurrent() const;

 protected:
  void OnCreate() override { Instance = this; }
};

}  // namespace game
