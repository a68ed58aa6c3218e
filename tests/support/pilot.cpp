// How the pilot moves at all. Its errands are in pilot_course.cpp and pilot_home.cpp.
#include "support/pilot.h"

#include "character/abilities/locomotion.h"
#include "content/character_rig.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/bases/game_control.h"
#include "game/hud/in_game_ui.h"
#include "game/player/player_upgrade.h"
#include "providers/local/local_providers.h"
#include "widgets/master_ui.h"

namespace support {
namespace {

using engine::Flat;
using engine::Vec3;

constexpr float kArrivalRadius = 0.5f;
constexpr float kAim = 0.8f;  ///< The share of its precision that it tries for.
constexpr float kStandstill = 1;
constexpr float kSkidTime = 0.08f;  ///< A runner who lets go slides as far as it runs in this time.
constexpr float kGlideTime = 0.3f;  ///< The same in the air.
constexpr float kJumpLead = 0.5f;   ///< Seconds before a wall.
constexpr float kStuckAfter = 10;   ///< Seconds beyond what the way should take.
constexpr float kPanelTime = 0.4f;
constexpr float kLongestPanel = 20;
// Searched in this order. A panel that covers the display, has no button here and does not go away
// by itself makes ClosePanels throw.
constexpr std::array kCloseButtons{"SuccessUI/Close",   "RatingUI/Close",   "AdsBreakUI/Close", "RebirthUI/Close",
                                   "SpeedShopUI/Close", "JumpShopUI/Close", "InventoryUI/Close"};

bool IsAdShowing() { return static_cast<bool>(engine::Shared<providers::LocalProviders>().stage.Card()); }

bool IsDisplayCovered() {
  widgets::MasterUI& panels = *widgets::MasterUI::Global;
  return IsAdShowing() || panels.IsShowDialog() || !panels.Get<game::InGameUI>()->Object().ActiveInScene();
}

Vec3 Velocity() { return Flat(Pilot::Player().Mover().GetVelocity()); }

/// How far the player would go on if the stick were let go now.
float StoppingDistance() {
  // At 20 units a second this is 1.6 on the ground and 6 in the air.
  return glm::length(Velocity()) * (Pilot::Player().Mover().IsGrounded() ? kSkidTime : kGlideTime);
}

bool IsWallAhead(Vec3 way) {
  constexpr float kSteep = 0.1f;
  if (Pilot::Position().z > ShelterZ(0) || !Pilot::Player().Mover().IsGrounded()) return false;
  // At 20 units a second it looks 11 ahead, but never beyond the goal, so a wall behind the goal
  // causes no jump.
  const float reach = std::min(glm::length(way), 1 + glm::length(Velocity()) * kJumpLead);
  const auto wall =
      engine::Physics().Cast(engine::Shape::Point(Pilot::Position() + engine::kUp), engine::Normalized(way), reach,
                             {content::kGroundLayers, engine::Triggers::Ignore});
  // A slope whose normal points up by 0.1 or more is run up, not jumped.
  return wall && wall->normal.y < kSteep && wall->point.y > 0;
}

}  // namespace

game::PlayerControl& Pilot::Player() { return *game::GameControl::Global->Player->Get<game::PlayerControl>(); }

float Pilot::Speed() {
  const engine::SceneObject& player = Player().Object();
  return player.Get<character::Locomotion>()->sprintSpeed + player.Get<game::PlayerUpgrade>()->SpeedValue();
}

// At 60 frames a second, a speed of 20 covers 0.33 a frame and the radius of 0.5 holds; at 90 it
// is 1.5.
float Pilot::Precision() const { return std::max(kArrivalRadius, Speed() * engine_.frameTime); }

bool Pilot::Steer(Vec3 place, const std::function<bool()>& isDone) {
  // For 100 units at a speed of 20 this allows 15 seconds. Each pass of the loop takes off one
  // frame, so the time spent closing panels hardly counts.
  float timeLeft = glm::length(Flat(place - Position())) / Speed() + kStuckAfter;
  while (!Player().IsWaveHit && !isDone()) {
    if (timeLeft -= engine_.frameTime; timeLeft < 0) {
      throw std::runtime_error(fmt::format("the pilot is stuck at {} on its way to {}",
                                           testing::PrintToString(Position()), testing::PrintToString(place)));
    }
    if (IsDisplayCovered()) {
      ClosePanels();
      // Closing panels takes frames, so the hit and the goal are checked again before the next
      // push.
      continue;
    }
    const Vec3 way = Flat(place - Position());
    // Lets go early and slides in. At a speed of 20 on the ground that is 2 units before the
    // place: 1.6 of sliding and 0.4 of tolerance.
    const bool wouldGetThere = glm::length(way) < StoppingDistance() + Precision() * kAim;
    thumbs.Push(wouldGetThere ? engine::kZero : way);
    if (IsWallAhead(way)) thumbs.Tap("Jump");
  }
  return !Player().IsWaveHit;
}

bool Pilot::RunPast(Vec3 place) {
  // A wider circle than RunTo needs, 1.3 units at a speed of 20, and no demand to stand still. The
  // thumb is not lifted here, so the next move can follow on.
  return Steer(place, [&] { return glm::length(Flat(place - Position())) < Precision() + Speed() * kSkidTime / 2; });
}

bool Pilot::RunTo(Vec3 place) {
  const bool alive = Steer(place, [&] {
    // All three must hold, or flying over the place or rushing through it would count as arriving.
    return glm::length(Flat(place - Position())) < Precision() && glm::length(Velocity()) < kStandstill &&
           Player().Mover().IsGrounded();
  });
  thumbs.LetGo();
  return alive;
}

void Pilot::RunInto(Vec3 pad, std::string_view panel) {
  // Steer asks this before it closes panels, so the awaited panel ends the run instead of being
  // closed.
  Steer(pad, [&] { return IsDisplayCovered() && FindElement(panel); });
  thumbs.LetGo();
  engine_.Run(kPanelTime);
}

void Pilot::Open(std::string_view button) {
  // An open panel would take the touch meant for the button.
  ClosePanels();
  thumbs.Tap(button);
  engine_.Run(kPanelTime);
}

void Pilot::ClosePanels() {
  thumbs.LetGo();
  // The death panel ends the loop because Revive has to answer it. Each round counts 0.4 seconds
  // towards the limit of 20, advertisements included.
  for (float waited = 0; IsDisplayCovered() && !FindElement("DeadUI"); waited += kPanelTime) {
    if (waited > kLongestPanel) throw std::runtime_error("the pilot cannot get back to the display");
    engine_.Run(kPanelTime);
    const auto button = std::ranges::find_if(kCloseButtons, FindElement);
    // An advertisement would take the tap, so it is left to run out first.
    if (button != kCloseButtons.end() && !IsAdShowing()) thumbs.Tap(*button);
  }
}

void Pilot::Revive() {
  thumbs.LetGo();
  if (!engine_.RunUntil([] { return FindElement("DeadUI"); })) throw std::runtime_error("the pilot is not dead");
  engine_.Run(kPanelTime);
  // The advertising panel and any advertisement have to go first, or they would take the tap on
  // the death panel.
  if (FindElement("AdsBreakUI")) thumbs.Tap("AdsBreakUI/Close");
  while (IsAdShowing()) engine_.Run(kPanelTime);
  thumbs.Tap("DeadUI/Base");
  ClosePanels();
}

}  // namespace support
