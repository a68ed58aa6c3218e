#include "engine/graphics/world_sign.h"

#include "engine/graphics/frame_builder.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kFadeShare = 0.2f;  ///< Of the fade distance.
constexpr float kRangeFadeShare = 0.1f;
constexpr float kDepthPerOrder = 0.01f;
constexpr int kTextOrder = 2;

constexpr Vec2 kSubjectHalfSize{0.45f, 0.95f};
constexpr float kClearance = 0.25f;       ///< Round the subject, within which a sign fades.
constexpr float kUsualSignHeight = 2.9f;  ///< Above the floor that the subject stands on.
// Shares of the way from the camera to its subject.
constexpr float kLoomsAt = 0.74f;
constexpr float kClearAt = 0.82f;

float Fading(float distance, float limit, float share) { return Clamp01((1 - distance / limit) / share); }

}  // namespace

void WorldSign::Submit(FrameBuilder& frame) {
  if (!owner_.Live()) return;
  const SceneObject& object = owner_.Object();
  const Vec3 fromEye = object.Position() - frame.Eye().position;
  opacity_ = Fading(glm::length(fromEye), fadeDistance, kFadeShare);
  if (opacity_ > 0 && givesWay && frame.Subject()) opacity_ *= OpacityBeside(*frame.Subject(), frame.Eye());
  if (opacity_ <= 0) return;

  // The distance to the plane is the same for all the parts of one tag, which leaves their order to `order`.
  const float depth = glm::dot(fromEye, object.Forward());
  const float reach = glm::length(Extent() * Vec2(object.Scale()));
  if (depth > 0 && frame.Sees(Bounds::Around(object.Position(), Vec3{2 * reach}))) {
    frame.AddFlat(*this, depth - static_cast<float>(order) * kDepthPerOrder);
  }
}

float WorldSign::OpacityBeside(Vec3 subject, const Pose& eye) const {
  const Vec3 place = owner_.Object().Position();
  // Height counts double, which puts the signs of other floors out of range.
  const float rise = std::abs(place.y - subject.y - kUsualSignHeight);
  const float inRange = Fading(std::max(glm::length(Flat(place - subject)), 2 * rise), subjectRange, kRangeFadeShare);
  if (inRange <= 0) return 0;

  const Quat toView = glm::conjugate(eye.rotation);
  const Vec3 sign = toView * (place - eye.position);
  const Vec3 body = toView * (subject + kUp * kSubjectHalfSize.y - eye.position);
  const float ahead = glm::dot(Flat(subject - eye.position), Flat(place - subject));
  if (ahead > 0 || body.z <= 0) return inRange;

  const float share = sign.z / body.z;
  const Vec2 gap = glm::abs(Vec2(sign) - Vec2(body) * share) - Extent() / 2.0f - kSubjectHalfSize * share;
  return inRange * InverseLerp(kLoomsAt, kClearAt, share) * InverseLerp(-kClearance, 0, std::max(gap.x, gap.y));
}

void WorldSign::Paint(DrawList& list, const FrameBuilder& /*frame*/) const {
  list.SetTransform(owner_.Object().Matrix());
  list.SetOpacity(opacity_);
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
