/*
 * Draws a guiding line from the player to the current tutorial target. A routine looks for a
 * common brainrot once a second while `OnFrame` moves the line every frame; both stop with the
 * tutorial.
 */
#include "game/player/player_tutorial.h"

#include "foundation/events/observer.h"
#include "game/bases/game_control.h"
#include "game/bases/warehouse_control.h"
#include "game/brainrots/brainrot_list_manager.h"
#include "game/player/tutorial_step.h"
#include "game/zones/scene_helpers.h"

namespace game {
namespace {

using foundation::SaveDataManager;

constexpr engine::Vec3 kLineLift{0, 0.4f, 0};

}  // namespace

void PlayerTutorial::OnStart() {
  playerWarehouse = GameControl::Global->GetPlayerBase();
  shopSpeed = ShopSpeed::Global->tutPoint;
  if (!SaveDataManager::Global->IsCompleteTutorial()) search_ = StartRoutine(CheckTargetRoutine());
  foundation::Observer::Instance().AddObserver(foundation::ObserverKey::CompleteTutorial,
                                               {this, &PlayerTutorial::CompleteTut});
}

engine::Routine PlayerTutorial::CheckTargetRoutine() {
  while (true) {
    // The target is kept while it stays in the world, so the line does not jump between brainrots.
    if (!HasTarget()) {
      const auto& commons = BrainrotListManager::Instance->GetList(catalog::BrainrotRarity::Common)->list;
      // Its state is not checked here: `OnFrame` asks `HasTarget` again and hides the line if this
      // one is not out in the world.
      brControl = commons.empty() ? nullptr : commons.front();
    }
    co_await engine::Seconds{1};
  }
}

bool PlayerTutorial::HasTarget() const {
  return brControl && brControl->GetState() == BrainrotState::World && brControl->Object().ActiveInScene();
}

void PlayerTutorial::OnFrame() {
  if (!SaveDataManager::Global || SaveDataManager::Global->IsCompleteTutorial()) return;
  switch (CurrentTutorialStep()) {
    case TutorialStep::Take:
      return PointAt(HasTarget() ? std::optional(brControl->Object().Position()) : std::nullopt);
    case TutorialStep::Place:
      // Needs a base with at least one slot; the line leads to the first.
      return PointAt(playerWarehouse->Slots().front()->BRPosition().Position());
    case TutorialStep::BuySpeed:
      return PointAt(shopSpeed->Position());
    default:
      return;
  }
}

void PlayerTutorial::PointAt(std::optional<engine::Vec3> target) {
  lineRenderer->Object().SetActive(target.has_value());
  if (target) lineRenderer->points = {*target + kLineLift, Object().Position() + kLineLift};
}

void PlayerTutorial::CompleteTut() {
  // `OnFrame` returns early once the tutorial is complete, so the line has to be hidden here.
  PointAt(std::nullopt);
  search_.Cancel();
}

}  // namespace game
