/*
 * Works out where elements lie on the screen, from the outermost one down. An element's frame, in
 * canvas units from its parent's centre, comes from its anchors or from the parent's layout; its
 * matrix then takes points measured from its own centre to pixels. Queries such as `Extent` and
 * `Contains` call `Refresh` first, while `Covers` and `RefreshChildren` rely on the element being
 * up to date.
 */
#include "engine/ui/ui_rect.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

Vec2 Transformed(const Mat4& matrix, Vec2 point) { return matrix * Vec4(point, 0, 1); }

Vec2 PointOf(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }

}  // namespace

UiRect& UiRect::Of(SceneObject& object) {
  UiRect* rect = object.Get<UiRect>();
  return rect ? *rect : object.Add<UiRect>();
}

Vec2 UiRect::Extent() {
  Refresh();
  return frame_.Size();
}

Vec2 UiRect::ScreenPosition() {
  Refresh();
  return Transformed(toScreen_, PointOf(Box(), pivot));
}

void UiRect::SetScreenPosition(Vec2 pixel) {
  Refresh();
  if (const UiRect* parent = ParentRect()) {
    const Vec2 shift = parent->ToLocal(pixel) - PointOf(frame_, pivot);
    // Changes only the placement; the frame follows at the next refresh. The shift is not finite
    // when the parent is scaled to nothing, and is then dropped.
    if (std::isfinite(shift.x + shift.y)) position += shift;
  }
}

Rect UiRect::ScreenRect() {
  Refresh();
  Rect around{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2 corner : {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopLeft, anchor::kTopRight}) {
    const Vec2 pixel = Transformed(toScreen_, PointOf(Box(), corner));
    around = {glm::min(around.min, pixel), glm::max(around.max, pixel)};
  }
  return around;
}

Vec2 UiRect::ScreenToLocal(Vec2 pixel) {
  Refresh();
  const Vec2 local = ToLocal(pixel);
  return std::isfinite(local.x + local.y) ? local : Vec2(0);
}

bool UiRect::Contains(Vec2 pixel) {
  Refresh();
  return Covers(pixel);
}

bool UiRect::Covers(Vec2 pixel) const { return Box().Contains(ToLocal(pixel)); }

Vec2 UiRect::WantedSize() const {
  // A zero size counts as not given only where the anchors meet; between spread anchors it means
  // the full span.
  const bool fitsWidth = size.x == 0 && anchorMin.x == anchorMax.x;
  const bool fitsHeight = size.y == 0 && anchorMin.y == anchorMax.y;
  const UiContent* content = fitsWidth || fitsHeight ? ObjectParts().content : nullptr;
  if (!content) return size;

  const Vec2 contentSize = content->ContentSize();
  return {fitsWidth ? contentSize.x : size.x, fitsHeight ? contentSize.y : size.y};
}

void UiRect::Refresh() {
  UiRect* parent = ParentRect();
  if (!parent) {
    const Vec2 screen = CurrentDevice().screenSize;
    const float scale = Canvas::ScaleFactor();
    // A 1920 by 1080 screen at a scale of 2 is 960 by 540 units, and the matrix puts the element's
    // centre at pixel (960, 540).
    frame_ = {Vec2(0), screen / scale};
    toScreen_ = glm::scale(glm::translate(Mat4(1), Vec3(screen / 2.0f, 0)), Vec3(scale, scale, 1));
    return;
  }
  parent->Refresh();
  Anchor(*parent);
  // Replaces the anchored frame, which stands when the parent has no layout. The flowing siblings
  // are arranged too, as the place of one can depend on the others.
  if (const UiLayout* layout = flows ? parent->ObjectParts().layout : nullptr) layout->Arrange(parent->Box());
  FollowParent(*parent);
}

void UiRect::RefreshChildren() {
  if (Object().Children().empty()) return;
  const UiLayout* layout = ObjectParts().layout;
  if (layout) layout->Arrange(Box());
  for (SceneObject* child : Object().Children()) {
    if (!child->Active()) continue;
    UiRect& rect = Of(*child);
    // A child that flows already has its frame from the layout, and anchoring would overwrite it.
    if (!layout || !rect.flows) rect.Anchor(*this);
    rect.FollowParent(*this);
  }
}

const UiRect::Parts& UiRect::ObjectParts() const {
  const std::span<const std::unique_ptr<Component>> components = Object().Components();
  if (partsFound_ == components.size()) return parts_;
  parts_ = {};
  for (const auto& component : components) {
    // One component can fill several parts: a `UiStack` is both layout and content.
    const auto first = [&]<class T>(const T*& found) {
      if (!found) found = dynamic_cast<const T*>(component.get());
    };
    first(parts_.canvas);
    first(parts_.group);
    first(parts_.layout);
    first(parts_.content);
    if (const auto* paintable = dynamic_cast<const UiPaintable*>(component.get()))
      parts_.paintables.emplace_back(component.get(), paintable);
  }
  partsFound_ = components.size();
  return parts_;
}

UiRect* UiRect::ParentRect() const {
  SceneObject* parent = Object().Parent();
  return parent && parent->GetInParent<Canvas>() ? &Of(*parent) : nullptr;
}

void UiRect::Anchor(const UiRect& parent) {
  Rect room = parent.Box();
  if (insideSafeArea) {
    const Vec4 insets = CurrentDevice().safeInsets / Canvas::ScaleFactor();
    room = {room.min + Vec2(insets.x, insets.y), room.max - Vec2(insets.z, insets.w)};
  }
  const Rect anchors{PointOf(room, anchorMin), PointOf(room, anchorMax)};
  // Filling a parent 200 wide with a margin of 10 gives a size of -20, so the extent is 180 and
  // the frame runs from -90 to 90.
  const Vec2 extent = glm::max(anchors.Size() + WantedSize(), Vec2(0));
  const Vec2 corner = PointOf(anchors, pivot) + position - extent * pivot;
  frame_ = {corner, corner + extent};
}

void UiRect::FollowParent(const UiRect& parent) {
  const Vec2 pivotPoint = PointOf(frame_, pivot);
  const Mat4 atPivot = glm::translate(parent.toScreen_, Vec3(pivotPoint, 0)) * glm::mat4_cast(Object().LocalRotation());
  // Scaling and turning happen about the pivot, and the last step moves the origin to the centre.
  // For a frame from 50 to 90 with its pivot at 90 and a scale of 0.5, the centre lands at 90 - 20
  // * 0.5 = 80.
  toScreen_ = glm::translate(glm::scale(atPivot, Object().LocalScale()), Vec3(frame_.Centre() - pivotPoint, 0));
}

// Not finite for an element that is scaled to nothing, so that no rectangle contains it.
Vec2 UiRect::ToLocal(Vec2 pixel) const { return glm::inverse(glm::mat2(toScreen_)) * (pixel - Vec2(toScreen_[3])); }

SceneObject& AddElement(SceneObject& parent, std::string name, const Placement& placement) {
  SceneObject& element = parent.AddChild(std::move(name));
  element.Add<UiRect>(placement);
  return element;
}

}  // namespace engine
