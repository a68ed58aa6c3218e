#pragma once

#include "catalog/upgrade_data_so.h"
#include "engine/graphics/text.h"
#include "engine/scene/scene_object.h"

namespace game {

/// The speed level, the money and the jump level.
class ShowInforData : public engine::Component {
 public:
  engine::Ref<engine::Text> textSpeed, textCash, textJump;

  /// For debugging: adds the whole part of `amount` to the gold.
  void Hackcash(float amount);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
};

/// The income multiplier and the rebirth level. Either text may be left out.
class RebirthText : public engine::Component {
 public:
  engine::Ref<engine::Text> rebirthValueText, rebirthLevelText;
  const catalog::UpgradeDataSO* upgradeDataSO = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
};

/// The time until the next Celestial brainrot.
class ShowTimeBrRemain : public engine::Component {
 public:
  engine::Ref<engine::Text> text;

  /// Minutes and seconds; hours are not shown.
  virtual void UpdateSpawnTimerUI(float timeLeft);

 protected:
  void OnFrame() override;
};

}  // namespace game
