#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace foundation {

/// Timeouts, intervals and countdowns on game time. Their callbacks go through one queue, which is run every frame.
/// A timer ends when its handle is cancelled or its owner is destroyed. A callback that is already queued survives
/// the cancelling, but not its owner.
class TimeManager : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static inline engine::Ref<TimeManager> Global;

  engine::TaskHandle SetTimeout(const engine::Referable& owner, float seconds, Callback callback);
  /// Each period is stretched to whole frames; late frames are never made up.
  engine::TaskHandle SetInterval(const engine::Referable& owner, float seconds, Callback callback);
  /// Ticks from `totalSeconds` down to 1, the first at once, and completes a second after the last.
  engine::TaskHandle StartCountdown(const engine::Referable& owner, int totalSeconds, std::function<void(int)> onTick,
                                    Callback onComplete);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  /// One timer's callback; shared with the queue, so that queueing it allocates nothing.
  struct Target {
    engine::Handle owner;
    std::function<void(int secondsLeft)> call;
  };
  struct Action {
    std::shared_ptr<const Target> target;
    int secondsLeft = 0;
  };

  engine::TaskHandle StartWaiting(const engine::Referable& owner, float seconds, bool repeat, Callback callback);
  static engine::Routine Repeat(std::shared_ptr<const Target> target, float seconds, bool repeat);
  static engine::Routine CountDown(std::shared_ptr<const Target> target, int totalSeconds);

  std::vector<Action> mainThreadActions;
};

}  // namespace foundation
