/*
 * Maps linear progress to eased progress, with one formula for each kind of ease.
 */
#include "engine/core/easing.h"

#include "engine/core/math.h"

namespace engine {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;  // Goes 10 % past the end.
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack:
      return t * t * (t - kOvershoot * rest);
    // `InBack` run from the other end: where that dips to about -0.09 at 0.5, this rises to about
    // 1.09.
    case Ease::OutBack:
      return 1 - Eased(Ease::InBack, rest);
  }
  return t;
}

}  // namespace engine
