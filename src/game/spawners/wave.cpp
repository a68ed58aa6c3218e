/*
 * Moves an object towards its target each frame and recycles it once disabled; a separate trigger
 * component plays the wave's sound and pushes the characters it touches.
 */
#include "game/spawners/wave.h"

#include "engine/core/time.h"
#include "foundation/pools/object_pool_extensions.h"
#include "foundation/save/save_data_manager.h"
#include "game/player/interfaces.h"
#include "game/tags.h"

namespace game {

void AutoForwardMove::TargetSetup(engine::Ref<engine::SceneObject> newTarget) {
  target = newTarget;
  hasTarget = static_cast<bool>(target);
}

void AutoForwardMove::OnFrame() {
  if (!hasTarget || !target) return;
  // Zeroes the axes that are switched off, so they count neither for the movement nor for the
  // distance left.
  const engine::Vec3 way = (target->Position() - Object().Position()) * engine::Vec3(moveX, moveY, moveZ);
  if (glm::length(way) <= reachDistance) {
    hasTarget = false;
    if (disableWhenReachTarget) Object().SetActive(false);
    return;
  }
  // MoveTowards stops at the target instead of overshooting. At speed 5, a frame of 0.02 seconds
  // covers 0.1 units.
  const engine::Vec3 step = engine::MoveTowards(engine::kZero, way, speed * engine::Time().delta);
  Object().SetPosition(Object().Position() + (useWorldSpace ? step : Object().Rotation() * step));
}

void AutoForwardMove::OnDisable() { foundation::ObjectPoolExtensions::Recycle(*this); }

void VaroradObj::OnEnable() {
  if (foundation::SaveDataManager::Global->GetSfx()) sfxSource->Play();
}

void VaroradObj::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other) && !IsBot(other)) return;
  if (auto* victim = other.Object().Get<IHit>()) victim->WaveHit(Object(), engine::Normalized(direction) * pushForce);
}

}  // namespace game
