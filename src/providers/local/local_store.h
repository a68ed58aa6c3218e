#pragma once

#include "providers/local/event_log.h"
#include "providers/local/script.h"
#include "providers/store.h"

namespace providers {

/// A store with no prompts of its own: it notes each in the event log.
class LocalStore : public Store {
 public:
  UpdateInfo offeredUpdate;
  Script review;

  explicit LocalStore(EventLog& log) : log_(log) {}

  Request<UpdateInfo> CheckForUpdate() override { return AnswerLater({}, offeredUpdate); }

  Request<> StartUpdate(const UpdateInfo& /*update*/, UpdateMode mode, bool /*allowAssetPackDeletion*/) override {
    log_.Write("store", mode == UpdateMode::Immediate ? "immediate_update" : "flexible_update");
    return AnswerLater({});
  }

  Request<std::optional<ReviewInfo>> RequestReview() override {
    return AnswerLater(review, review.Fails() ? std::nullopt : std::optional(ReviewInfo{"local"}));
  }

  Request<> LaunchReview(const ReviewInfo& /*review*/) override {
    log_.Write("store", "review");
    return AnswerLater({});
  }

 private:
  EventLog& log_;
};

}  // namespace providers
