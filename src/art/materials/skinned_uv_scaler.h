#pragma once

#include "engine/graphics/renderer.h"
#include "engine/scene/scene_object.h"

namespace art {

/// Scales a renderer's pattern by an object's scale, so that a stretched model keeps the size of its tiles.
class SkinnedUVScaler : public engine::Component {
 public:
  enum class Mode { MaintainTexelDensity, ScaleWithObject };
  enum class AxisMap { U_X__V_Y, U_X__V_Z, U_Y__V_Z, U_Z__V_Y };  // NOLINT(bugprone-reserved-identifier)

  static constexpr engine::PropertyId PropUVScale = engine::PropertyIdOf("_UVScale");

  engine::Ref<engine::Renderer> targetRenderer;  ///< If empty, the first jointed or else rigid one on or below it.
  engine::Ref<engine::SceneObject> scaleSource;  ///< If empty, its own object.
  Mode behavior = Mode::MaintainTexelDensity;
  AxisMap axisMapping = AxisMap::U_X__V_Y;
  engine::Vec2 uvMultiplier{1};
  float epsilon = 1e-6f;  ///< The smallest scale that counts.

  // Authoring.
  void Reset() { AutoFindTargets(); }
  void Validate() { uvMultiplier = glm::max(uvMultiplier, epsilon); }

 protected:
  void OnEnable() override;
  void OnAfterFrame() override { UpdateUVScale(); }

 private:
  void AutoFindTargets();
  void UpdateUVScale();
  engine::Vec2 MappedScale() const;

  engine::PropertyBlock _mpb;
};

}  // namespace art
