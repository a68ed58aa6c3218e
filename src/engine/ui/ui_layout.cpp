/*
 * Works out how large a row, column or grid wants to be, and gives the flowing children their
 * frames. The stack computes in (along, across), so that the same steps serve both directions.
 * `Arrange` derives the spare room from `ContentSize`, so the two must count gaps and padding
 * alike.
 */
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

/// How much of the spare room lies before what is aligned.
float Lead(Align align, float spare) {
  if (align == Align::Centre) return spare / 2;
  return align == Align::End ? spare : 0;
}

/// `offset` runs right and down from the top left corner of `box`.
Rect FromTopLeft(const Rect& box, Vec2 offset, Vec2 size) {
  const Vec2 corner{box.min.x + offset.x, box.max.y - offset.y - size.y};
  return {corner, corner + size};
}

/// Turns (x, y) into (along, across), and back.
Vec2 Turned(Flow flow, Vec2 size) { return flow == Flow::Row ? size : Vec2(size.y, size.x); }

}  // namespace

Vec2 UiStack::ContentSize() const {
  // Starting at minus one gap cancels the gap before the first item: 30 and 50 with a gap of 10
  // give 90. With no items, the clamp below makes it 0.
  Vec2 total{-gap, 0};
  ForEachItem([&](const UiRect& item) {
    const Vec2 size = Turned(flow, item.WantedSize());
    total = {total.x + gap + size.x, std::max(total.y, size.y)};
  });
  return Turned(flow, glm::max(total, Vec2(0))) + 2.0f * padding;
}

void UiStack::Arrange(const Rect& box) const {
  const float breadth = Turned(flow, box.Size() - 2.0f * padding).y;
  const float spare = Turned(flow, box.Size() - ContentSize()).x;
  float growth = 0;
  ForEachItem([&](const UiRect& item) { growth += item.grow; });

  float cursor = growth > 0 ? 0 : Lead(along, spare);
  ForEachItem([&](UiRect& item) {
    Vec2 size = Turned(flow, item.WantedSize());
    // A spare of 60 over grows of 1 and 2 adds 20 and 40. A negative spare shrinks the growing
    // items instead, down to 0.
    if (item.grow > 0) size.x = std::max(size.x + spare * item.grow / growth, 0.0f);
    if (across == Align::Stretch) size.y = breadth;
    const Vec2 offset = Turned(flow, {cursor, Lead(across, breadth - size.y)});
    item.SetFrame(FromTopLeft(box, padding + offset, Turned(flow, size)));
    cursor += size.x + gap;
  });
}

Vec2 UiGrid::ContentSize() const {
  int count = 0;
  ForEachItem([&](const UiRect&) { ++count; });
  // Rounds the rows up: 7 items in 3 columns take (7 + 2) / 3 = 3. `columns` must be at least 1.
  const Vec2 cells(columns, (count + columns - 1) / columns);
  return glm::max(cells * (cellSize + gap) - gap, Vec2(0)) + 2.0f * padding;
}

void UiGrid::Arrange(const Rect& box) const {
  const Vec2 start = padding + Vec2(Lead(Align::Centre, box.Size().x - ContentSize().x), 0);
  int index = 0;
  ForEachItem([&](UiRect& item) {
    const Vec2 cell(index % columns, index / columns);
    item.SetFrame(FromTopLeft(box, start + cell * (cellSize + gap), cellSize));
    ++index;
  });
}

}  // namespace engine
