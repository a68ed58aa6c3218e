/*
 * Checks the store for an update when the component starts, and lets the update's priority decide
 * how it is installed. The store pointer doubles as the platform test: it stays null off Android,
 * and then nothing runs.
 */
#include "services/store/in_app_update_service.h"

#include <fmt/format.h>

#include "engine/device/device.h"
#include "foundation/tools/game_logger.h"
#include "providers/providers.h"

namespace services {
namespace {

using providers::Store;

constexpr int kHighestFlexiblePriority = 3;

}  // namespace

void InAppUpdateService::OnCreate() {
  if (engine::CurrentDevice().IsAndroid()) appUpdateManager = &providers::Outside().store;
}

void InAppUpdateService::OnStart() {
  if (appUpdateManager) StartRoutine(CheckForUpdate());
}

engine::Routine InAppUpdateService::CheckForUpdate() {
  const Store::UpdateInfo update = co_await appUpdateManager->CheckForUpdate();
  // An error ends the check here, so availability and priority are read only from an answer
  // without one.
  if (update.errorCode) {
    foundation::GameLogger::LogError(fmt::format("Check update error {0}", *update.errorCode));
  } else if (update.available) {
    // Priority 3 still updates flexibly; 4 is the first that is immediate.
    const auto mode =
        update.priority > kHighestFlexiblePriority ? Store::UpdateMode::Immediate : Store::UpdateMode::Flexible;
    co_await appUpdateManager->StartUpdate(update, mode, /*allowAssetPackDeletion=*/true);
  }
}

}  // namespace services
