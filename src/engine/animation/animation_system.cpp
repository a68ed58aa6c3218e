/*
 * Keeps a list of animators and updates the live ones in turn.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/core/guarded.h"
#include "engine/core/time.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) { animators_.emplace_back(animator); }

void AnimationSystem::Remove(Animator& animator) {
  for (Ref<Animator>& listed : animators_) {
    // Blanked rather than erased, as an animator may be disabled while Animate walks the list by
    // index.
    if (listed.Get() == &animator) listed = nullptr;
  }
}

void AnimationSystem::Animate() {
  std::erase_if(animators_, [](const Ref<Animator>& animator) { return !animator; });
  const float seconds = Time().delta;
  // The count is fixed beforehand, so animators added during the loop wait for the next call.
  for (size_t i = 0, count = animators_.size(); i < count; ++i) {
    if (Animator* animator = animators_[i].Get()) Guarded([&] { animator->Update(seconds); });
  }
}

}  // namespace engine
