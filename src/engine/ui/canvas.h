#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Shows the elements on and below its object. The outermost canvas covers the screen; one inside another keeps its
/// place there, but is painted and touched in its own turn, and is not clipped.
class Canvas : public Component {
 public:
  static constexpr float kReferenceHeight = 720;  ///< The screen's height in canvas units.
  static constexpr float kLeastWidth = 960;       ///< On a screen narrower than this, the units shrink to fit it.

  bool opaque = false;  ///< It covers every pixel, so nothing beneath it is drawn.

  explicit Canvas(int sortOrder = 0) : sortOrder_(sortOrder) {}

  /// Pixels to a canvas unit.
  static float ScaleFactor();
  /// A higher one lies on top; among equals, the one enabled last.
  int SortOrder() const { return sortOrder_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortOrder_;
};

}  // namespace engine
