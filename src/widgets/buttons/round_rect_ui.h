#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace widgets {

/// The style values that the maker's library keeps for a button with rounded corners.
class RoundRectUI : public engine::Component {
 public:
  engine::Color buttonColor = engine::kBlack;
  engine::Color shadowColor = engine::kBlack;
  float shapeMultiplier = 2;
  engine::Vec2 shadowMultiplier{1, 1};
};

}  // namespace widgets
