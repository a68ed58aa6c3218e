/*
 * One tween drives the scale, and each of its steps also writes back the sideways scroll position
 * read before the element was shrunk to zero.
 */
#include "widgets/effects/pop_up_scale.h"

namespace widgets {

void PopUpScale::OnEnable() {
  if (scrollRect) initialScrollPos = scrollRect->NormalizedPosition().x;
  SetScale(0);
  engine::StartTween(*this).Step(scaleDuration, std::bind_front(&PopUpScale::SetScale, this), easeType).OnRealTime();
}

void PopUpScale::SetScale(float scale) {
  rectTransform->Object().SetLocalScale(engine::Vec3(scale));
  if (scrollRect) scrollRect->SetNormalizedPosition({initialScrollPos, scrollRect->NormalizedPosition().y});
}

}  // namespace widgets
