/*
 * Drives a component's life: it is created once its object is active, then goes live or not as its
 * own switch and the object's state change. Routines are started and cancelled here too. The flags
 * are set before the hooks run, so a hook that comes back into these methods finds the new state.
 */
#include "engine/scene/component.h"

#include "engine/core/guarded.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateLive();
}

TaskHandle Component::StartRoutine(Routine routine) {
  if (!object_->ActiveInScene()) return {};
  std::erase_if(routines_, [](const TaskHandle& handle) { return !handle.Running(); });
  TaskHandle handle = CurrentScene().Routines().Start(*this, std::move(routine));
  if (!object_->ActiveInScene()) handle.Cancel();  // Its first stretch switched the object off.
  routines_.push_back(handle);
  return handle;
}

void Component::StopRoutines() {
  for (TaskHandle& handle : routines_) handle.Cancel();
  routines_.clear();
}

void Component::WatchPose() { object_->poseWatched_ = true; }

void Component::CreateIfDue() {
  if (created_ || !object_->ActiveInScene() || object_->Doomed()) return;
  created_ = true;
  Guarded([this] { OnCreate(); });
}

void Component::UpdateLive() {
  const bool live = created_ && enabled_ && object_->ActiveInScene();
  // On a doomed object a component can still be disabled, but no longer go live.
  if (live == live_ || (live && object_->Doomed())) return;
  live_ = live;
  if (live) CurrentScene().Lists().Add(*this);
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace engine
