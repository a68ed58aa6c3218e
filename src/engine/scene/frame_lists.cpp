/*
 * Queues enabled components until they start, then enters them in a list for each hook they use
 * and calls those hooks in list order. Running a list first carries out the waiting starts, so a
 * component's start comes before its first hook call. The bits in `listedHooks_` mirror list
 * membership.
 */
#include "engine/scene/frame_lists.h"

#include "engine/core/guarded.h"
#include "engine/scene/scene_object.h"

namespace engine {

void FrameLists::Add(Component& component) {
  if (component.started_) {
    Enlist(component);
  } else {
    unstarted_.emplace_back(component);
  }
}

void FrameLists::Enlist(Component& component) {
  const auto join = [&](List& list, Component::Hook hook) {
    // The listed bit prevents a second entry when a component is disabled and enabled again before
    // a run has dropped the first.
    if ((component.listedHooks_ | component.unusedHooks_) & hook) return;
    component.listedHooks_ |= hook;
    list.emplace_back(component);
  };
  join(physicsStep_, Component::kPhysicsStepHook);
  join(frame_[static_cast<size_t>(component.Order())], Component::kFrameHook);
  join(afterFrame_, Component::kAfterFrameHook);
}

void FrameLists::RunStarts() {
  // A start may enable more components; they start in this same pass.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    if (!component || !component->live_ || component->started_ || component->Object().Doomed()) continue;
    // Set before the callback, so a component that was queued twice starts once.
    component->started_ = true;
    Enlist(*component);
    Guarded([&] { component->OnStart(); });
  }
  unstarted_.clear();
}

void FrameLists::RunPhysicsStep() { Run(physicsStep_, Component::kPhysicsStepHook, &Component::OnPhysicsStep); }

void FrameLists::RunFrame() {
  for (List& list : frame_) Run(list, Component::kFrameHook, &Component::OnFrame);
}

void FrameLists::RunAfterFrame() { Run(afterFrame_, Component::kAfterFrameHook, &Component::OnAfterFrame); }

void FrameLists::Run(List& list, Component::Hook hook, void (Component::*call)()) {
  RunStarts();
  // Entries that hooks add during this run lie past `count` and wait for the next one. With 4
  // entries of which one is stale, `kept` ends at 3 and the erase takes index 3 alone, not a
  // newcomer at index 4.
  const size_t count = list.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    Component* component = list[i].Get();
    if (!component) continue;
    if (!component->live_ || (component->unusedHooks_ & hook)) {
      component->listedHooks_ &= ~hook;
      continue;
    }
    list[kept++] = list[i];
    Guarded([&] { (component->*call)(); });
  }
  list.erase(list.begin() + kept, list.begin() + count);
}

}  // namespace engine
