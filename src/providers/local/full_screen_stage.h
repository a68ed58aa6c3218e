#pragma once

#include "engine/core/system.h"
#include "providers/local/house_card.h"

namespace providers {

/// Shows one full-screen card at a time, and suspends the game meanwhile as a phone would.
class FullScreenStage : public engine::System {
 public:
  static constexpr float kDuration = 3;  ///< Seconds until a card closes by itself.

  struct Showing {
    std::string caption;
    std::function<void()> onTapped;
    std::function<void(bool watchedToTheEnd)> onClosed;
  };

  explicit FullScreenStage(engine::Prefab card) : prefab_(std::move(card)) {}

  /// Null while nothing is shown.
  HouseCard* Card() const { return card_.Get(); }
  /// Only while nothing is shown.
  void Open(Showing showing);
  void BeginFrame() override;

 private:
  void Close(bool watchedToTheEnd);

  engine::Prefab prefab_;
  engine::Ref<HouseCard> card_;
  Showing showing_;
  float secondsLeft_ = 0;
  bool dismissed_ = false;
};

}  // namespace providers
