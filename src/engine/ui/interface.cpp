/*
 * Paints the canvases from the lowest to the highest, and finds the element under a finger by
 * walking them the other way, so that what is drawn on top is hit first. Both walks work out
 * rectangles as they go: a canvas root is refreshed together with those above it, and each element
 * refreshes its children before the walk steps down. `DispatchPointers` looks up a hit when a
 * finger lands or lifts and passes it to the router, which needs none while the finger moves.
 */
#include "engine/ui/interface.h"

#include "engine/core/guarded.h"
#include "engine/core/shared.h"
#include "engine/graphics/overlay.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

/// Whether a child is shown as part of its parent's canvas. A child of a canvas is an element, with a rectangle.
bool SharesCanvas(SceneObject& child) { return child.Active() && !UiRect::Of(child).ObjectParts().canvas; }

float AlphaOf(const UiGroup* group) { return group ? group->alpha : 1; }

// Leaves out the object's own group, as `PaintTree` multiplies that in itself. Groups at 0.5 on
// the parent and 0.5 on the grandparent give 0.25.
float AlphaAbove(const SceneObject& object) {
  const SceneObject* parent = object.Parent();
  return parent ? AlphaOf(parent->Get<UiGroup>()) * AlphaAbove(*parent) : 1;
}

bool LetsTouchesThrough(const SceneObject& object) {
  const UiGroup* group = object.Get<UiGroup>();
  return group && !group->takesTouches;
}

bool TouchesPassAbove(const SceneObject& object) {
  const SceneObject* parent = object.Parent();
  return parent && (LetsTouchesThrough(*parent) || TouchesPassAbove(*parent));
}

/// Every element that is painted has a rectangle by then: its parent's refresh gave it one, or `Paint` did.
void PaintTree(SceneObject& object, float alpha, DrawList& list) {
  UiRect& rect = UiRect::Of(object);
  const UiRect::Parts& parts = rect.ObjectParts();
  alpha *= AlphaOf(parts.group);
  if (alpha <= 0) return;

  list.SetTransform(rect.ToScreen());
  list.SetOpacity(alpha);
  for (const auto& [component, paintable] : parts.paintables) {
    if (component->Enabled()) paintable->Paint(list, rect.Box());
  }

  rect.RefreshChildren();
  if (rect.clipsChildren) list.PushClip(rect.Box());
  for (SceneObject* child : object.Children()) {
    if (SharesCanvas(*child)) PaintTree(*child, alpha, list);
  }
  if (rect.clipsChildren) list.PopClip();
}

// Later children are painted over earlier ones, so they are tried first, and the element itself
// only after them. A child may stick out of its parent and still be hit, unless the parent clips.
SceneObject* FindInTree(SceneObject& object, Vec2 pixel) {
  UiRect& rect = UiRect::Of(object);
  const bool covered = rect.Covers(pixel);
  if (LetsTouchesThrough(object) || (rect.clipsChildren && !covered)) return nullptr;

  rect.RefreshChildren();
  const auto children = object.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (SceneObject* hit = SharesCanvas(**child) ? FindInTree(**child, pixel) : nullptr) return hit;
  }
  return covered && (rect.blocksTouches || PointerRouter::Listens(object)) ? &object : nullptr;
}

}  // namespace

Interface::Interface() { Shared<Overlay>().drawInterface.Add(this, &Interface::Paint); }

SceneObject* Interface::ElementAt(Vec2 pixel) const {
  for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
    SceneObject& root = (*canvas)->Object();
    if (TouchesPassAbove(root)) continue;
    UiRect::Of(root).Refresh();
    if (SceneObject* hit = FindInTree(root, pixel)) return hit;
  }
  return nullptr;
}

void Interface::Add(Canvas& canvas) {
  // An equal order goes after those already there: adding 5 to 0, 5, 5 puts it last, and so on
  // top. The search relies on the list being sorted.
  const auto above = std::ranges::upper_bound(canvases_, canvas.SortOrder(), {}, &Canvas::SortOrder);
  canvases_.insert(above, canvas);
}

void Interface::Remove(Canvas& canvas) { std::erase(canvases_, Ref<Canvas>(canvas)); }

void Interface::DispatchPointers() {
  for (const Touch& touch : Input().Touches()) {
    if (touch.phase == TouchPhase::Began) {
      SceneObject* hit = ElementAt(touch.position);
      // A failing listener must not cost the element its press, nor the other fingers theirs.
      Guarded([&] { onPress.Raise(hit); });
      router_.Press(touch, hit);
    } else if (touch.phase == TouchPhase::Moved) {
      router_.Move(touch);
    } else if (touch.phase == TouchPhase::Ended) {
      router_.Release(touch, ElementAt(touch.position));
    }
  }
}

void Interface::Paint(DrawList& list) const {
  const auto cover =
      std::find_if(canvases_.rbegin(), canvases_.rend(), [](const auto& canvas) { return canvas->opaque; });
  const bool covered = cover != canvases_.rend();
  Shared<Overlay>().hidesWorld = covered;
  // `base()` points one past the canvas found, hence the step back. With A, B and C where only B
  // is opaque, it points to C, and painting starts at B.
  for (auto canvas = covered ? cover.base() - 1 : canvases_.begin(); canvas != canvases_.end(); ++canvas) {
    SceneObject& root = (*canvas)->Object();
    UiRect::Of(root).Refresh();
    PaintTree(root, AlphaAbove(root), list);
  }
  list.SetTransform(Mat4(1));
  list.SetOpacity(1);
}

}  // namespace engine
