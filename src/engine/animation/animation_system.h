#pragma once

#include <vector>

#include "engine/core/system.h"

namespace engine {

class Animator;

/// Updates the enabled animators once a frame, in the order they were enabled.
class AnimationSystem : public System {
 public:
  void Add(Animator& animator);
  void Remove(Animator& animator);

  void Animate() override;

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
