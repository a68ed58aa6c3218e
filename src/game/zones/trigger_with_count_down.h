#pragma once

#include <functional>

#include "engine/graphics/text.h"
#include "engine/scene/scene_object.h"
#include "game/zones/player_zones.h"

namespace game {

/// Counts down on a label while the player stays inside. Leaving or dying calls it off.
class TriggerWithCountDown : public PlayerZone {
 public:
  int countDownTime = 3;
  float autoDelay = 3;  ///< Seconds; it has no bearing on the countdown.
  engine::Ref<engine::Text> countDownText;
  engine::Ref<engine::SceneObject> countDownZone;  ///< Holds the label.

  void SetCountDownText(std::function<void()> action, int seconds);
  void UpdateTextCoundDown(int seconds) { countDownText->SetText(std::to_string(seconds)); }
  void StopCountDown();

 protected:
  virtual void OnCountDownEnd();
  virtual void OnExitZone();

  void OnEnable() override;
  void OnDisable() override;
  void OnPlayerEnter() override;
  void OnPlayerExit() override;

 private:
  engine::TaskHandle cancellationToken;
};

/// Opens a door for a rewarded advertisement; the door closes behind whoever leaves.
class TriggerVipDoor : public TriggerWithCountDown {
 public:
  engine::Ref<engine::SceneObject> doorObject;

 protected:
  void OnCountDownEnd() override;
  void OnExitZone() override;

 private:
  void Open();
};

}  // namespace game
