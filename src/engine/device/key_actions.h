#pragma once

#include <string>
#include <vector>

#include "engine/device/input.h"
#include "engine/scene/component.h"

namespace engine {

/// "Horizontal" and "Vertical" are -1, 0 or 1, from WASD and the arrows. "Mouse X" and "Mouse Y" are a tenth of the
/// pixels that the first finger moved in this frame. Any other name reads 0.
float InputAxis(std::string_view name);

/// Turns keys into messages to its own object: one with an `InputValue` whenever an action changes.
class KeyActions : public Component {
 public:
  void BindButton(std::string message, Key key) { buttons_.push_back({std::move(message), key}); }
  /// The action whose vector is the two keyboard axes.
  void BindDirection(std::string message) { directionMessage_ = std::move(message); }

 protected:
  FrameOrder Order() const override { return FrameOrder::Controls; }
  void OnFrame() override;

 private:
  struct Button {
    std::string message;
    Key key;
    bool pressed = false;
  };

  std::vector<Button> buttons_;
  std::string directionMessage_;
  Vec2 direction_{0};
};

}  // namespace engine
