#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"

namespace engine {

class Canvas;
class UiGroup;
class UiLayout;
class UiPaintable;

/// Something that gives an element a size of its own: a text, a row, a grid.
class UiContent {
 public:
  virtual ~UiContent() = default;
  virtual Vec2 ContentSize() const = 0;
};

/// The rectangle of an element of the interface. Later children lie over earlier ones. The object's local scale and its
/// rotation about z apply; its position does not.
///
/// Nothing is worked out until a frame is drawn, a finger lands or someone asks, so changing a field costs nothing.
class UiRect : public Component, public Placement {
 public:
  bool blocksTouches = false;  ///< Keeps fingers from what lies beneath. An element that listens to them always does.
  bool clipsChildren = false;

  UiRect() = default;
  explicit UiRect(const Placement& placement) : Placement(placement) {}

  /// The object's rectangle; one that has none gets one that fills its parent.
  static UiRect& Of(SceneObject& object);

  void Place(const Placement& placement) { static_cast<Placement&>(*this) = placement; }

  /// In canvas units, before any scaling of the object.
  Vec2 Extent();
  /// The pivot, in pixels.
  Vec2 ScreenPosition();
  void SetScreenPosition(Vec2 pixel);
  /// The upright rectangle round the element, in pixels.
  Rect ScreenRect();
  /// In canvas units from the element's centre.
  Vec2 ScreenToLocal(Vec2 pixel);
  bool Contains(Vec2 pixel);

  // For layouts, and for walks down the tree. These read what was last worked out.

  /// `size`, or the content's where that is not given.
  Vec2 WantedSize() const;
  /// Sets where the element lies, measured from the centre of its parent.
  void SetFrame(const Rect& frame) { frame_ = frame; }
  /// The element, measured from its own centre.
  Rect Box() const { return {frame_.Size() * -0.5f, frame_.Size() * 0.5f}; }
  const Mat4& ToScreen() const { return toScreen_; }
  bool Covers(Vec2 pixel) const;

  /// Works out this element and those above it.
  void Refresh();
  /// Works out the active children of an element that is up to date.
  void RefreshChildren();

  /// The components of the element's object that the interface asks for in every frame, each the first of its kind.
  struct Parts {
    const Canvas* canvas = nullptr;
    const UiGroup* group = nullptr;
    const UiLayout* layout = nullptr;
    const UiContent* content = nullptr;
    /// In the order they were added, enabled or not.
    std::vector<std::pair<const Component*, const UiPaintable*>> paintables;
  };
  const Parts& ObjectParts() const;

 private:
  /// Null for the outermost element, which covers the screen.
  UiRect* ParentRect() const;
  void Anchor(const UiRect& parent);
  void FollowParent(const UiRect& parent);
  Vec2 ToLocal(Vec2 pixel) const;

  Rect frame_;
  Mat4 toScreen_{1};
  // Components are only ever added, so the parts are looked for again only when the count has grown.
  mutable Parts parts_;
  mutable size_t partsFound_ = 0;
};

/// Adds a child that has a rectangle.
SceneObject& AddElement(SceneObject& parent, std::string name, const Placement& placement = {});

}  // namespace engine
