#pragma once

#include <functional>

#include "foundation/singletons/singleton.h"
#include "providers/store.h"

namespace services {

class IAppReviewService {
 public:
  virtual ~IAppReviewService() = default;

  /// Shows the store's review prompt, which is possible once in a run; otherwise calls `notShowRate`.
  virtual void RateAndReview(const std::function<void()>& notShowRate) = 0;
  virtual void OpenStoreReview() = 0;
  /// The player has gone to the store page.
  virtual bool IsRating() const = 0;
  virtual void SetRating(bool isRating) = 0;
};

class InAppReviewService : public foundation::Singleton<InAppReviewService>, public IAppReviewService {
 public:
  static inline engine::Ref<IAppReviewService> instance;

  void RateAndReview(const std::function<void()>& notShowRate) override;
  void OpenStoreReview() override;
  bool IsRating() const override { return _isRating; }
  void SetRating(bool isRating) override { _isRating = isRating; }

 protected:
  void Initial() override;

 private:
  engine::Routine RequestReview();
  engine::Routine LaunchReview(providers::Store::ReviewInfo review);

  bool _isRating = false;
  providers::Store* _reviewManager = nullptr;
  std::optional<providers::Store::ReviewInfo> _playReviewInfo;
};

}  // namespace services
