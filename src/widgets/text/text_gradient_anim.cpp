/*
 * Recolours each character in every frame from its position and the time.
 */
#include "widgets/text/text_gradient_anim.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace widgets {

void TextGradientAnim::OnCreate() { textMesh = Object().Get<engine::Text>(); }

void TextGradientAnim::OnFrame() {
  const auto shift = static_cast<float>(std::fmod(engine::Time().now * speed, 1));
  const auto characters = textMesh->Characters();
  for (size_t i = 0; i < characters.size(); ++i) {
    // One sample at the middle colours the whole character. With a shift of 0.25, a centre of 100
    // and a scale of 0.003 it is taken at 0.55.
    const float centre = (characters[i].bottomLeft.x + characters[i].topRight.x) / 2;
    textMesh->SetCharacterColor(i, gradient.Evaluate(engine::Wrap(shift + centre * scale, 1)));
  }
}

}  // namespace widgets
