/*
 * Turns game time into level events: a coroutine waits, adds the wait to this run's timer and
 * reports the saved level, which then moves up by one. The level lives in the save data, while the
 * timer begins each run at zero.
 */
#include "game/tracking/tracking_level.h"

#include "foundation/save/save_data_manager.h"
#include "foundation/singletons/singleton.h"
#include "game/tracking/master_tracking.h"

namespace game {
namespace {

constexpr float kEarlyLevel = 60;
constexpr float kLateLevel = 300;
constexpr float kEarlyPlay = 600;

int& SavedLevel() { return foundation::SaveDataManager::Global->GetSaveData().level; }

void ReportLevel() {
  MasterTracking::Global().StartLevel(SavedLevel());
  if (SavedLevel() < std::numeric_limits<int>::max()) ++SavedLevel();
}

}  // namespace

void TrackingLevel::OnCreate() { foundation::ClaimSlotForGood(Instance, *this); }

void TrackingLevel::OnStart() {
  if (SavedLevel() == 1) ReportLevel();
  StartRoutine(CountLevels());
}

engine::Routine TrackingLevel::CountLevels() {
  while (true) {
    // A timer at 540 still waits 60 and reaches 600; from there each wait is 300.
    const float wait = timer < kEarlyPlay ? kEarlyLevel : kLateLevel;
    co_await engine::Seconds{wait};
    timer += wait;
    ReportLevel();
  }
}

}  // namespace game
