/*
 * Formats each level event with its index and sends it to Firebase without parameters. Indexes are
 * not padded, so level 7 gives start_level_7, where MasterTracking would write start_level_007.
 */
#include "game/tracking/game_tracking_service.h"

#include <fmt/format.h>

#include "services/analytics/firebase_service.h"
#include "services/analytics/mmp_service.h"

namespace game {
namespace {

// Expects the service instance to be set already.
void Send(std::string_view event) { services::FirebaseService::instance->LogEvent(event, {}); }

}  // namespace

IGameTrackingService& GameTrackingService::Instance() { return engine::Shared<GameTrackingService>(); }

void GameTrackingService::StartLevel(int index) { Send(fmt::format("start_level_{0}", index)); }
void GameTrackingService::RetryLevel(int index) { Send(fmt::format("retry_lv_{0}", index)); }
void GameTrackingService::SkipLevel(int index) { Send(fmt::format("skip_lv_{0}", index)); }
void GameTrackingService::LoseLevel(int index) { Send(fmt::format("lose_lv_{0}", index)); }

// The only event here that also goes to the MMP service, under a different name.
void GameTrackingService::WinLevel(int index) {
  Send(fmt::format("win_level_{0}", index));
  services::MMPService::instance->LogEvent(fmt::format("completed_level_{0}", index), {});
}

}  // namespace game
