#pragma once

#include <string>

#include "content/ui/theme.h"
#include "engine/ui/ui_layout.h"

/// The builders of the interface. Each adds an element to `parent`, as the next in its row, column or grid (or in its
/// middle), and returns what a panel would hold on to. `Pin` and `Grow` place it otherwise. A size of 0 fits the
/// content.
namespace content::ui {

namespace anchor = engine::anchor;
using engine::Align;
using engine::Placement;
using engine::SceneObject;
using engine::Vec2;

struct StackOptions {
  Vec2 size{0};
  float gap = kGap;
  Vec2 padding{0};
  Align along = Align::Centre;
  Align across = Align::Centre;
};

SceneObject& Row(SceneObject& parent, const StackOptions& options = {});
SceneObject& Column(SceneObject& parent, const StackOptions& options = {});
/// Makes an element that is already there a row or a column.
engine::UiStack& Stack(SceneObject& element, engine::Flow flow, const StackOptions& options = {});
/// Takes up the room that is left in a row or a column.
SceneObject& Spacer(SceneObject& parent);
/// Fills the part of the screen that is clear of notches; pin things to its corners.
SceneObject& SafeArea(SceneObject& parent);

/// A window of that size on a grid that scrolls up and down. Returns the parent of the cells.
SceneObject& ScrollGrid(SceneObject& parent, Vec2 size, Vec2 cellSize, int columns, float gap = kGap);

inline SceneObject& ObjectOf(SceneObject& object) { return object; }
inline SceneObject& ObjectOf(engine::Component& component) { return component.Object(); }

/// Takes an element out of the flow and lays its `point` on the same point of its parent. It keeps its size.
template <class T>
T& Pin(T& element, Vec2 point, Vec2 offset = Vec2(0)) {
  engine::UiRect& rect = engine::UiRect::Of(ObjectOf(element));
  rect.Place(Placement::Pinned(point, offset, rect.size));
  return element;
}

/// The same with the element's centre on that point: right for whatever scales or turns, as buttons do.
template <class T>
T& PinCentre(T& element, Vec2 point, Vec2 offset = Vec2(0)) {
  engine::UiRect::Of(ObjectOf(Pin(element, point, offset))).pivot = anchor::kCentre;
  return element;
}

/// Gives an element a share of the room that is left in its row or column.
template <class T>
T& Grow(T& element, float share = 1) {
  engine::UiRect::Of(ObjectOf(element)).grow = share;
  return element;
}

template <class T>
T& Named(T& element, std::string_view name) {
  ObjectOf(element).name = name;
  return element;
}

}  // namespace content::ui
