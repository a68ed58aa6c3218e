#pragma once

#include <string>

#include "providers/request.h"

namespace providers {

/// The app store's prompts for updates and reviews.
class Store {
 public:
  struct UpdateInfo {
    std::optional<std::string> errorCode;
    bool available = false;
    int priority = 0;  ///< 0 to 5.
  };
  enum class UpdateMode { Immediate, Flexible };

  /// Lets the review prompt be shown once.
  struct ReviewInfo {
    std::string ticket;
  };

  virtual ~Store() = default;

  virtual Request<UpdateInfo> CheckForUpdate() = 0;
  virtual Request<> StartUpdate(const UpdateInfo& update, UpdateMode mode, bool allowAssetPackDeletion) = 0;

  /// Answers none on an error.
  virtual Request<std::optional<ReviewInfo>> RequestReview() = 0;
  virtual Request<> LaunchReview(const ReviewInfo& review) = 0;
};

}  // namespace providers
