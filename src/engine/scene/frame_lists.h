#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Which components are due for which per-frame hook. Entries that have gone stale drop out as a list is run.
class FrameLists {
 public:
  /// For a component that has just been enabled.
  void Add(Component& component);

  void RunStarts();
  void RunPhysicsStep();
  void RunFrame();
  void RunAfterFrame();

 private:
  using List = std::vector<Ref<Component>>;

  void Enlist(Component& component);
  void Run(List& list, Component::Hook hook, void (Component::*call)());

  List unstarted_;
  List physicsStep_;
  std::array<List, static_cast<size_t>(FrameOrder::Default) + 1> frame_;
  List afterFrame_;
};

}  // namespace engine
