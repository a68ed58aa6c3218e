#include "engine/graphics/world_sign.h"

#include "engine/graphics/frame_builder.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kFadeShare = 0.2f;  ///< Of the fade distance.
constexpr float kDepthPerOrder = 0.01f;
constexpr int kTextOrder = 2;

}  // namespace

void WorldSign::Submit(FrameBuilder& frame) {
  if (!owner_.Live()) return;
  const SceneObject& object = owner_.Object();
  const Vec3 fromEye = object.Position() - frame.Eye().position;
  if (glm::length(fromEye) >= fadeDistance) return;

  // The distance to the plane is the same for all the parts of one tag, which leaves their order to `order`.
  const float depth = glm::dot(fromEye, object.Forward());
  const float reach = glm::length(Reach() * Vec2(object.Scale()));
  if (depth > 0 && frame.Sees(Bounds::Around(object.Position(), Vec3{2 * reach}))) {
    frame.AddFlat(*this, depth - static_cast<float>(order) * kDepthPerOrder);
  }
}

void WorldSign::Paint(DrawList& list, const FrameBuilder& frame) const {
  const float distance = glm::distance(owner_.Object().Position(), frame.Eye().position);
  list.SetTransform(owner_.Object().Matrix());
  list.SetOpacity(Clamp01((1 - distance / fadeDistance) / kFadeShare));
  PaintFace(list);
  list.SetOpacity(1);
}

WorldText::WorldText(std::string_view text, const TextStyle& style) : WorldSign(*this, kTextOrder) {
  SetText(text);
  SetStyle(style);
}

void WorldPicture::PaintFace(DrawList& list) const {
  const Rect box{-size / 2.0f, size / 2.0f};
  if (plate) list.DrawBox(box, *plate);
  list.DrawPicture(box, picture, tint, outline);
}

}  // namespace engine
