/*
 * Requests the review information at start-up and holds it until a prompt uses it up, after which
 * RateAndReview falls back to its callback.
 */
#include "services/store/in_app_review_service.h"

#include "engine/device/device.h"
#include "providers/providers.h"

namespace services {

void InAppReviewService::Initial() {
  instance = this;
  _reviewManager = &providers::Outside().store;
  StartRoutine(RequestReview());
}

engine::Routine InAppReviewService::RequestReview() { _playReviewInfo = co_await _reviewManager->RequestReview(); }

void InAppReviewService::RateAndReview(const std::function<void()>& notShowRate) {
  if (_playReviewInfo) {
    StartRoutine(LaunchReview(*_playReviewInfo));
  } else if (notShowRate) {
    notShowRate();
  }
}

// Takes the information by value, so the routine has its own copy while it is suspended.
engine::Routine InAppReviewService::LaunchReview(providers::Store::ReviewInfo review) {
  co_await _reviewManager->LaunchReview(review);
  // Clearing it sends later calls to notShowRate.
  _playReviewInfo.reset();
}

void InAppReviewService::OpenStoreReview() {
  _isRating = true;
  const engine::Device& device = engine::CurrentDevice();
  device.openUrl("market://details?id=" + device.applicationId);
}

}  // namespace services
