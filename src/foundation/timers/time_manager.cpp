/*
 * Splits each timer into a coroutine that waits and a queue that runs the callback. The public
 * methods wrap the callback in a shared `Target` and start `Repeat` or `CountDown` as a task of
 * the owner. These push an entry when it is due, and `OnFrame` runs the entries in order. The
 * coroutines find the queue through `Global`, so the manager must exist as long as timers run.
 */
#include "foundation/timers/time_manager.h"

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "foundation/singletons/singleton.h"

namespace foundation {

void TimeManager::OnCreate() { ClaimSlotForGood(Global, *this); }

engine::TaskHandle TimeManager::SetTimeout(const engine::Referable& owner, float seconds, Callback callback) {
  return StartWaiting(owner, seconds, false, std::move(callback));
}

engine::TaskHandle TimeManager::SetInterval(const engine::Referable& owner, float seconds, Callback callback) {
  return StartWaiting(owner, seconds, true, std::move(callback));
}

engine::TaskHandle TimeManager::StartWaiting(const engine::Referable& owner, float seconds, bool repeat,
                                             Callback callback) {
  if (seconds < 0) {
    engine::log::Error("A timer cannot wait {} seconds", seconds);
    // The empty handle stands for no task; zero seconds is accepted.
    return {};
  }
  // The unused number only fits the signature that countdowns share.
  auto call = [callback = std::move(callback)](int) {
    if (callback) callback();
  };
  auto target = std::make_shared<const Target>(Target{owner.OwnHandle(), std::move(call)});
  return engine::StartTask(owner, Repeat(std::move(target), seconds, repeat));
}

engine::TaskHandle TimeManager::StartCountdown(const engine::Referable& owner, int totalSeconds,
                                               std::function<void(int)> onTick, Callback onComplete) {
  // The number tells the two callbacks apart: a total of 3 delivers 3, 2 and 1 to `onTick`, then 0
  // to `onComplete`.
  auto call = [onTick = std::move(onTick), onComplete = std::move(onComplete)](int secondsLeft) {
    if (secondsLeft > 0 && onTick) onTick(secondsLeft);
    if (secondsLeft == 0 && onComplete) onComplete();
  };
  auto target = std::make_shared<const Target>(Target{owner.OwnHandle(), std::move(call)});
  return engine::StartTask(owner, CountDown(std::move(target), totalSeconds));
}

engine::Routine TimeManager::Repeat(std::shared_ptr<const Target> target, float seconds, bool repeat) {
  while (true) {
    co_await engine::Seconds{seconds};
    Global->mainThreadActions.push_back({target});
    if (!repeat) co_return;
  }
}

engine::Routine TimeManager::CountDown(std::shared_ptr<const Target> target, int totalSeconds) {
  for (int secondsLeft = totalSeconds; secondsLeft > 0; --secondsLeft) {
    Global->mainThreadActions.push_back({target, secondsLeft});
    co_await engine::Seconds{1};
  }
  // `secondsLeft` defaults to 0, which means completion. A total of zero or less skips the loop
  // and completes without a wait.
  Global->mainThreadActions.push_back({target});
}

// An exception from a callback is logged and ends that callback only: the rest of the queue runs in this frame.
void TimeManager::OnFrame() {
  // An index is used because a callback may cause another push, which can reallocate the vector;
  // the new entry then runs in this same pass.
  for (size_t next = 0; next < mainThreadActions.size(); ++next) {
    // Moved out of the vector, so a reallocation during the call cannot pull the action away.
    const Action action = std::move(mainThreadActions[next]);
    // Checked right before the call, since an earlier callback in this pass may have destroyed the
    // owner.
    if (action.target->owner.Alive()) engine::Guarded([&] { action.target->call(action.secondsLeft); });
  }
  mainThreadActions.clear();
}

}  // namespace foundation
