#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/text.h"

namespace engine {

/// Something flat in the x-y plane of its object, in world units. It is seen by a camera that looks along the object's
/// forward axis, and not from the other side.
class WorldSign : public Drawable {
 public:
  Vec2 size{0};             ///< The box about the object's origin.
  float fadeDistance = 45;  ///< It fades out on the way to this distance from the camera.
  int order;                ///< Of signs in one plane, the highest is in front.
  /// It fades out where it would hide the camera's subject, or loom between the two.
  bool givesWay = false;
  float subjectRange = kInfinity;  ///< One that gives way is seen only while the subject is this near.

  void Submit(FrameBuilder& frame) final;
  void Paint(DrawList& list, const FrameBuilder& frame) const final;

 protected:
  WorldSign(const Component& owner, int startOrder) : order(startOrder), owner_(owner) {}
  ~WorldSign() = default;

  /// The size of what it paints.
  virtual Vec2 Extent() const { return size; }
  virtual void PaintFace(DrawList& list) const = 0;

 private:
  float OpacityBeside(Vec3 subject, const Pose& eye) const;

  const Component& owner_;
  float opacity_ = 1;  ///< In the frame that is being built.
};

/// A text in the world; the font size is in world units too. It stands in front of pictures.
class WorldText : public Text, public WorldSign {
 public:
  explicit WorldText(std::string_view text = {}, const TextStyle& style = {.size = 0.4f, .outline = {0.1f}});

 private:
  Vec2 BoxSize() const override { return size; }
  Vec2 Extent() const override { return glm::max(size, PreferredSize()); }
  void PaintFace(DrawList& list) const override { Draw(list, Vec2{0}); }
};

/// A portrait or an icon in the world, a rounded plate, or the one on the other.
class WorldPicture : public Component, public WorldSign {
 public:
  Picture picture;
  Color tint = kWhite;
  Outline outline;  ///< For an icon.
  std::optional<BoxStyle> plate;

  explicit WorldPicture(Vec2 boxSize = Vec2{1}) : WorldSign(*this, 0) { size = boxSize; }

 private:
  void PaintFace(DrawList& list) const override;
};

}  // namespace engine
