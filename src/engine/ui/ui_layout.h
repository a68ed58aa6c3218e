#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

/// Places those active children of its element that flow.
class UiLayout : public Component, public UiContent {
 public:
  float gap = 0;
  Vec2 padding{0};  ///< On either side.

  /// Gives each of them its frame inside `box`.
  virtual void Arrange(const Rect& box) const = 0;

 protected:
  template <class Visit>
  void ForEachItem(Visit visit) const {
    for (const SceneObject* child : Object().Children()) {
      UiRect* item = child->Active() ? child->Get<UiRect>() : nullptr;
      if (item && item->flows) visit(*item);
    }
  }
};

enum class Flow { Row, Column };
/// The start is the left or the top.
enum class Align { Start, Centre, End, Stretch };

/// A row from left to right, or a column from top to bottom.
class UiStack : public UiLayout {
 public:
  Flow flow = Flow::Row;
  Align along = Align::Centre;  ///< Where the items gather when none of them grows.
  Align across = Align::Centre;

  Vec2 ContentSize() const override;
  void Arrange(const Rect& box) const override;
};

/// Equal cells, filled row by row from the top and centred between the sides.
class UiGrid : public UiLayout {
 public:
  Vec2 cellSize{100};
  int columns = 1;

  Vec2 ContentSize() const override;
  void Arrange(const Rect& box) const override;
};

}  // namespace engine
