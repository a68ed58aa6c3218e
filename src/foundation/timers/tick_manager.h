#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace foundation {

/// Raises an event every frame and one every `timeInterval`. The listeners outlive the scene's manager.
class TickManager : public engine::Component {
 public:
  static inline engine::Ref<TickManager> Instance;

  float timeInterval = 1;  ///< Seconds of game time; what a frame brings beyond it is dropped.

  /// Passes the frame's game time.
  static engine::Event<float>& OnTickUpdate();
  static engine::Event<>& OnTick();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  double timer = 0;  ///< Game time since the last `OnTick`.
};

}  // namespace foundation
