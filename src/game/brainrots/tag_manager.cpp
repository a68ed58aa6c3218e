/*
 * Turns tags by yaw alone, so that they face along the level direction from the camera to
 * themselves. Tags join the manager's list when enabled and leave it when disabled. After each
 * frame the manager reads the camera position once and hands it to the listed tags.
 */
#include "game/brainrots/tag_manager.h"

#include "engine/scene/scene_object.h"

namespace game {
namespace {

constexpr float kOverheadSquared = 0.001f;

/// The look rotation along a level direction, without trigonometry: this runs for every tag in every frame.
engine::Quat Facing(engine::Vec3 way) {
  // Adding the length to z sums the direction with an equally long forward vector, which halves
  // the yaw. For (1, 0, 0) this gives (1, 1), normalized to the sine and cosine of 45 degrees,
  // hence a 90 degree turn.
  const engine::Vec2 halfway{way.x, way.z + glm::length(way)};
  // Straight backward the sum is zero and cannot be normalized, so the half turn is given
  // directly.
  if (halfway.y < 1e-6f) return engine::YawRotation(180);
  const engine::Vec2 unit = glm::normalize(halfway);
  return {unit.y, 0, unit.x, 0};
}

}  // namespace

void TagControl::RotateToCamera(engine::Vec3 camera) {
  const engine::Vec3 away = engine::Flat(Object().Position() - camera);
  if (glm::dot(away, away) >= kOverheadSquared) Object().SetRotation(Facing(away));
}

void TagControl::OnEnable() { TagManager::Global->Register(*this); }

void TagControl::OnDisable() {
  if (TagManager::Global) TagManager::Global->Unregister(*this);
}

void TagControlDelay::OnEnable() {
  if (TagManager::Global) return TagControl::OnEnable();
  StartRoutine(RegisterLater());
}

void TagControlDelay::OnDisable() {
  // Ends a waiting RegisterLater, so that a tag disabled within that second is not listed
  // afterwards.
  StopRoutines();
  TagControl::OnDisable();
}

engine::Routine TagControlDelay::RegisterLater() {
  co_await engine::Seconds{1};
  if (TagManager::Global) TagManager::Global->Register(*this);
}

void TagManager::OnCreate() {
  Global = this;
  cam = engine::Camera::Main();
}

void TagManager::Unregister(TagControl& tag) {
  const auto found = std::ranges::find(tags, engine::Ref<TagControl>(tag));
  if (found != tags.end()) tags.erase(found);
}

void TagManager::OnAfterFrame() {
  const engine::Vec3 camera = cam->Object().Position();
  for (const auto& tag : tags) tag->RotateToCamera(camera);
}

}  // namespace game
