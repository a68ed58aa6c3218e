/*
 * Sets a renderer's "_UVScale" after each frame from the scale of a source object. The renderer
 * and the source are looked up on enabling or when authoring, not in the frame update, so once the
 * renderer is gone the updates stop until the next lookup.
 */
#include "art/materials/skinned_uv_scaler.h"

#include "art/palette/slot_colors.h"
#include "engine/graphics/jointed_renderer.h"

namespace art {

using engine::Vec2;

void SkinnedUVScaler::OnEnable() {
  AutoFindTargets();
  UpdateUVScale();
}

void SkinnedUVScaler::AutoFindTargets() {
  if (!targetRenderer) targetRenderer = Object().GetInChildren<engine::JointedRenderer>(engine::Search::All);
  if (!targetRenderer) targetRenderer = Object().GetInChildren<engine::MeshRenderer>(engine::Search::All);
  if (!scaleSource) scaleSource = Object();
}

void SkinnedUVScaler::UpdateUVScale() {
  if (!targetRenderer || !targetRenderer->Object().ActiveInScene()) return;
  // A mirrored scale counts by its size, and epsilon keeps zero out of the division. A mapped
  // scale of (2, -0.5) gives (2, 0.5), or (0.5, 2) in ScaleWithObject.
  Vec2 scale = glm::max(glm::abs(MappedScale()), epsilon);
  if (behavior == Mode::ScaleWithObject) scale = 1.0f / scale;

  const engine::Vec4 value{scale * uvMultiplier, 0, 0};
  for (size_t slot = 0; slot < SlotCount(*targetRenderer); ++slot) {
    WriteSlot(*targetRenderer, slot, PropUVScale, value, _mpb);
  }
}

Vec2 SkinnedUVScaler::MappedScale() const {
  const engine::Vec3 scale = scaleSource ? scaleSource->Scale() : engine::kOne;
  switch (axisMapping) {
    case AxisMap::U_X__V_Y:
      return {scale.x, scale.y};
    case AxisMap::U_X__V_Z:
      return {scale.x, scale.z};
    case AxisMap::U_Y__V_Z:
      return {scale.y, scale.z};
    case AxisMap::U_Z__V_Y:
      return {scale.z, scale.y};
  }
  return Vec2(1);
}

}  // namespace art
