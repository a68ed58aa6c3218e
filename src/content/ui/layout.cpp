/*
 * Creates the elements that arrange others: rows, columns, spacers, the safe area and scrolling
 * grids. Rows and columns are plain elements that `Stack` equips with a layout, which is also how
 * an existing element becomes one.
 */
#include "content/ui/layout.h"

#include "engine/ui/ui_scroll_view.h"

namespace content::ui {

SceneObject& Row(SceneObject& parent, const StackOptions& options) {
  return Stack(AddElement(parent, "Row", Placement::Flowing(options.size)), engine::Flow::Row, options).Object();
}

SceneObject& Column(SceneObject& parent, const StackOptions& options) {
  return Stack(AddElement(parent, "Column", Placement::Flowing(options.size)), engine::Flow::Column, options).Object();
}

// Ignores `options.size`, since the element already has its placement; `Row` and `Column` apply it
// themselves.
engine::UiStack& Stack(SceneObject& element, engine::Flow flow, const StackOptions& options) {
  auto& stack = element.Add<engine::UiStack>();
  stack.flow = flow;
  stack.gap = options.gap;
  stack.padding = options.padding;
  stack.along = options.along;
  stack.across = options.across;
  return stack;
}

SceneObject& Spacer(SceneObject& parent) { return Grow(AddElement(parent, "Spacer", Placement::Flowing())); }

SceneObject& SafeArea(SceneObject& parent) { return AddElement(parent, "Safe area", Placement::SafeArea()); }

SceneObject& ScrollGrid(SceneObject& parent, Vec2 size, Vec2 cellSize, int columns, float gap) {
  SceneObject& view = AddElement(parent, "Scroll view", Placement::Flowing(size));
  // Anchored along the view's whole upper edge with the pivot at the top left, so the cells take
  // the view's width and extend downwards as more are added.
  SceneObject& cells = AddElement(
      view, "Cells", {.anchorMin = anchor::kTopLeft, .anchorMax = anchor::kTopRight, .pivot = anchor::kTopLeft});
  auto& grid = cells.Add<engine::UiGrid>();
  grid.cellSize = cellSize;
  grid.columns = columns;
  grid.gap = gap;
  grid.padding.y = gap / 2;
  view.Add<engine::UiScrollView>().content = engine::UiRect::Of(cells);
  return cells;
}

}  // namespace content::ui
