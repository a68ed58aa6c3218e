/*
 * Plays each tween's steps against a time budget that grows by one frame's delta. PlayLoop spends
 * that budget step by step, and Advance counts finished loops and completes the tween. Killing
 * only drops the owner; TweenList erases dead tweens after its pass, so callbacks may kill tweens
 * during it.
 */
#include "engine/core/tween.h"

#include "engine/core/guarded.h"
#include "engine/core/time.h"

namespace engine {

Tween& Tween::Step(float seconds, std::function<void(float)> apply, Ease ease) {
  steps_.push_back({std::max(seconds, 0.0f), ease, std::move(apply)});
  return *this;
}

Tween& Tween::Loops(int count, LoopMode mode) {
  loops_ = count;
  mode_ = mode;
  return *this;
}

Tween& Tween::OnRealTime() {
  realTime_ = true;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

void Tween::Advance() {
  time_ += realTime_ ? Time().realDelta : Time().delta;
  // Time left over carries into the next loop: with 0.5 seconds of steps, 1.2 seconds play two
  // loops and leave 0.2.
  for (double before = time_; PlayLoop() && Running(); before = time_) {
    stepsDone_ = 0;
    if (++loopsDone_ == loops_) {
      // Killed first, so the tween no longer counts as running inside its callback.
      Kill();
      if (onComplete_) onComplete_();
      return;
    }
    if (time_ == before) return;  // A loop that takes no time plays once a frame.
  }
}

bool Tween::PlayLoop() {
  const bool backwards = mode_ == LoopMode::BackAndForth && loopsDone_ % 2 == 1;
  for (; stepsDone_ < steps_.size() && Running(); ++stepsDone_) {
    const Segment& step = steps_[backwards ? steps_.size() - 1 - stepsDone_ : stepsDone_];
    const bool finished = HasReached(time_, step.seconds);
    // A step of length 0 is finished at once, so this never divides by zero.
    const auto progress = finished ? 1 : static_cast<float>(time_ / step.seconds);
    if (step.apply) step.apply(Eased(step.ease, backwards ? 1 - progress : progress));
    if (!finished) return false;
    // HasReached may accept a time just short of the length, which would leave a negative rest.
    time_ = std::max(time_ - step.seconds, 0.0);
  }
  return true;
}

void TweenList::KillAll(const Referable& owner) {
  for (const auto& tween : tweens_) {
    if (tween->OwnedBy(owner)) tween->Kill();
  }
}

void TweenList::Advance() {
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    Tween& tween = *tweens_[i];
    try {
      if (tween.Running()) tween.Advance();
    } catch (const std::exception& exception) {
      ReportFailure(exception);
      tween.Kill();
    }
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->Running(); });
}

}  // namespace engine
