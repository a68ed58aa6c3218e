#pragma once

#include "engine/core/json.h"
#include "engine/graphics/model.h"
#include "engine/physics/colliders.h"

namespace content::yard {

/// One group of pieces while it is being built. Its pieces are given in its own space, and all that stand still are
/// drawn as one model.
struct Station {
  engine::SceneObject& root;
  engine::SceneObject& hintArea;  ///< The element of the screen that shows hints.
  engine::ModelBuilder model;
};

/// The box between a piece's corners "from" and "to".
engine::Bounds BoxOf(const engine::JsonNode& piece);

/// A child of the station at the middle of `box`, whose collider fills the box.
template <class Collider = engine::BoxCollider>
engine::SceneObject& AddVolume(Station& station, std::string name, const engine::Bounds& box, engine::Layer layer,
                               engine::ColliderRole role = engine::ColliderRole::Solid) {
  engine::SceneObject& object = station.root.AddChild(std::move(name), box.Centre());
  object.layer = layer;
  object.Add<Collider>(box.Size(), engine::kZero, role);
  return object;
}

/// A box in the piece's "color" that is both seen and solid.
engine::SceneObject& AddSolidBox(Station& station, const engine::Bounds& box, const engine::JsonNode& piece,
                                 engine::Layer layer);

/// Builds each entry of a list of stations: a "name", a place "at", and "pieces", each with a "kind".
void AddStations(const engine::JsonNode& stations, engine::SceneObject& hintArea);

}  // namespace content::yard
