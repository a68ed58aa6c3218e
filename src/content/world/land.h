#pragma once

#include <span>

#include "engine/core/random.h"
#include "engine/graphics/model.h"
#include "engine/scene/scene_object.h"

namespace content {

inline constexpr float kLandBottom = -4;
inline constexpr float kBankHeight = 0.8f;
inline constexpr float kBankWidth = 12;
inline constexpr float kFenceHeight = 80;

/// One piece of the coast, drawn or skipped as a whole: its ground in one mesh, and all that stands on it in another.
/// The same seed gives the same scatter in every run.
class Land {
 public:
  engine::ModelBuilder ground;  ///< Tiled, and casts no shadow.
  engine::ModelBuilder props;

  Land(std::string name, uint64_t seed);

  /// Solid ground between two corners, given as x and z, with its top at `height`.
  void AddGround(engine::Vec2 corner, engine::Vec2 opposite, float height, engine::Color color);
  /// A raised bank that nobody can cross, with a row of props along its longer side, turned towards `facing`.
  void AddBank(engine::Vec2 corner, engine::Vec2 opposite, engine::Color color,
               std::span<const engine::SharedModel> row, float facing);
  /// Scatters flat things over level ground.
  void Strew(engine::Vec2 corner, engine::Vec2 opposite, std::span<const engine::SharedModel> litter);

  /// Gives the object its meshes and colliders.
  engine::SceneObject& Finish();

 private:
  engine::SceneObject& object_;
  engine::RandomNumbers random_;
};

/// The sea round the whole coast.
void AddSea();

}  // namespace content
