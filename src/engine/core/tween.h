#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

enum class LoopMode { Restart, BackAndForth };
inline constexpr int kForever = -1;

/// Changes values over time: one step, or several one after another. It ends with its owner, not with a deactivation.
///
///     StartTween(*this).To(1.0f, 1.2f, 0.1f, setScale).Wait(0.5f).To(1.2f, 1.0f, 0.1f, setScale).OnComplete(done);
class Tween : public Referable {
 public:
  explicit Tween(const Referable& owner) : owner_(owner.OwnHandle()) {}

  /// Appends a step that passes eased progress, 0 to 1, to `apply`.
  Tween& Step(float seconds, std::function<void(float)> apply, Ease ease = Ease::OutQuad);

  /// Appends a step that passes the values between `from` and `to` to `set`.
  template <class T, class Setter>
  Tween& To(T from, T to, float seconds, Setter set, Ease ease = Ease::OutQuad) {
    const auto apply = [=](float t) { set(t == 1 ? to : from + (to - from) * t); };
    return Step(seconds, apply, ease);
  }

  Tween& Wait(float seconds) { return Step(seconds, nullptr); }
  /// Plays all the steps `count` times in all, or `kForever`.
  Tween& Loops(int count, LoopMode mode = LoopMode::Restart);
  Tween& OnRealTime();
  Tween& OnComplete(std::function<void()> callback);

  bool Running() const { return owner_.Alive(); }
  bool OwnedBy(const Referable& owner) const { return owner_ == owner.OwnHandle(); }
  /// Stops where it is, without completing.
  void Kill() { owner_ = {}; }
  void Advance();

 private:
  struct Segment {
    float seconds;
    Ease ease;
    std::function<void(float)> apply;
  };

  /// Spends `time_` on the steps of this loop; true when they are all done.
  bool PlayLoop();

  Handle owner_;
  std::vector<Segment> steps_;
  std::function<void()> onComplete_;
  LoopMode mode_ = LoopMode::Restart;
  int loops_ = 1;
  int loopsDone_ = 0;
  size_t stepsDone_ = 0;
  double time_ = 0;  ///< Seconds into the current step.
  bool realTime_ = false;
};

class TweenList {
 public:
  Tween& Start(const Referable& owner) { return *tweens_.emplace_back(std::make_unique<Tween>(owner)); }
  void KillAll(const Referable& owner);
  void Advance();
  void Clear() { tweens_.clear(); }

 private:
  std::vector<std::unique_ptr<Tween>> tweens_;
};

/// Keep the result in a `Ref<Tween>` to stop it later.
Tween& StartTween(const Referable& owner);
void KillTweens(const Referable& owner);

}  // namespace engine
