#pragma once

#include "catalog/upgrade_data_so.h"
#include "engine/graphics/text.h"
#include "engine/scene/scene_object.h"

namespace game {

/// One offer of the speed or the jump shop: so many levels, for gold or for an advertisement.
/// Every purchase starts from the level saved at that moment, and costs what the offer shows.
class ShopItem : public engine::Component {
 public:
  int addLevel;
  engine::Ref<engine::Text> textCost;
  engine::Ref<engine::SceneObject> btnReward;
  bool isTutorial = false;                        ///< The offer that the tutorial points at.
  engine::Ref<engine::SceneObject> handTutorial;  ///< Optional.

 protected:
  static constexpr const char* kRewardPlacement = "Brainrot Reward";

  ShopItem(catalog::UpgradeType track, int levels) : addLevel(levels), track_(track) {}

  virtual const catalog::UpgradeDataSO& Upgrades() const = 0;
  virtual int currentLevel() const = 0;
  /// Saves the level and refreshes the shop.
  virtual void SaveLevel(int level) = 0;

  /// Fills in the price, the tutorial's hand and the levels before and after.
  void ShowOffer(engine::Text& current, engine::Text& reaching);
  /// Charges the price on show, even if the level has changed since. False, with a toast, when the gold is short.
  bool BuyWithGold();
  void GrantLevels(bool bought);

  bool IsTutorialTarget() const;
  void HideHand();

 private:
  foundation::Money Price() const { return Upgrades().GetTotalCost(track_, currentLevel(), addLevel); }

  catalog::UpgradeType track_;
  std::optional<foundation::Money> shownPrice_;  ///< Empty until the offer is first shown.
};

}  // namespace game
