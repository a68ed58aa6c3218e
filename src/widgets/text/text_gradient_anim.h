#pragma once

#include "engine/graphics/text.h"

namespace widgets {

/// Scrolls a gradient sideways through the text on its object.
class TextGradientAnim : public engine::Component {
 public:
  engine::Gradient gradient;
  float speed = 1;  ///< Lengths of the gradient a second of game time.
  float scale = 1;  ///< Lengths of the gradient to a unit of the text; about 0.003 suits the interface.

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::Text> textMesh;
};

}  // namespace widgets
