/*
 * Passes each frame's game time to one event and adds it up until the interval is reached, when a
 * second event is raised. Both events live in a shared object, apart from the component.
 */
#include "foundation/timers/tick_manager.h"

#include "engine/core/time.h"
#include "foundation/singletons/singleton.h"

namespace foundation {
namespace {

struct TickEvents {
  engine::Event<float> everyFrame;
  engine::Event<> everyInterval;
};

}  // namespace

engine::Event<float>& TickManager::OnTickUpdate() { return engine::Shared<TickEvents>().everyFrame; }
engine::Event<>& TickManager::OnTick() { return engine::Shared<TickEvents>().everyInterval; }

void TickManager::OnCreate() { ClaimSlot(Instance, *this); }

void TickManager::OnFrame() {
  const float delta = engine::Time().delta;
  OnTickUpdate().Raise(delta);
  timer += delta;
  if (!engine::HasReached(timer, timeInterval)) return;
  // Starting again from zero means one `OnTick` at most per frame: a timer at 2.5 with an interval
  // of 1 raises it once.
  timer = 0;
  OnTick().Raise();
}

}  // namespace foundation
