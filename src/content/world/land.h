#pragma once

#include "content/world/looks.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace content {

inline constexpr float kLandBottom = -4;
inline constexpr float kBankHeight = 0.8f;
inline constexpr float kBankWidth = 12;
inline constexpr float kFenceHeight = 80;

/// One piece of the coast: its ground, drawn or skipped as a whole, and props and litter, drawn in squares. Corners are
/// given as x and z.
/// The same seed gives the same scatter in every run.
class Land {
 public:
  engine::ModelBuilder ground;  ///< Tiled. Add what lies on top first: what it covers is then not painted.
  engine::ModelBuilder props;
  engine::ModelBuilder litter;  ///< Seen only from near by.

  Land(std::string name, const Look& look, uint64_t seed);

  /// Solid ground with its top at `height`.
  void AddGround(engine::Vec2 corner, engine::Vec2 opposite, float height, engine::Color color);
  /// Bare level ground: one stretched block, whose tiles keep their size.
  void AddLawn(engine::Vec2 corner, engine::Vec2 opposite);
  /// Level ground with a path of flagstones down x = 0, patches, litter, and motes in the air.
  void AddField(engine::Vec2 corner, engine::Vec2 opposite);
  /// A raised bank that nobody can cross, with a row of props along its longer side, turned towards `facing`.
  void AddBank(engine::Vec2 corner, engine::Vec2 opposite, float facing);
  /// Two terraces with landmarks on them, which rise `outwards` from a line along x or z.
  void AddHills(engine::Vec3 from, engine::Vec3 to, engine::Vec3 outwards);

  /// Gives the object its meshes and colliders.
  engine::SceneObject& Finish();

 private:
  void AddPath(const engine::Bounds& area);
  void AddPatches(const engine::Bounds& area);
  void Strew(const engine::Bounds& area);
  void AddMotes(const engine::Bounds& area);
  /// `top` is the middle of its top face.
  void AddHill(engine::Vec3 top, engine::Vec3 footprint);
  const engine::Model& Pick(const std::vector<engine::SharedModel>& models);

  engine::SceneObject& object_;
  const Look& look_;
  engine::RandomNumbers random_;
};

/// The sea round the whole coast.
void AddSea();

}  // namespace content
