#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack };

/// Reshapes progress from 0 to 1; the back eases overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
