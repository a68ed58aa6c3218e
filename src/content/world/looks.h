#pragma once

#include <map>
#include <vector>

#include "catalog/brainrot_rarity.h"
#include "engine/core/json.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/model.h"

namespace content {

/// The colours, props and sky of one part of the coast.
struct Look {
  engine::Color ground, patches, path, bank;
  engine::Gradient cliffs;
  float relief = 1;                            ///< Scales the height of the hills.
  std::vector<engine::SharedModel> props;      ///< Along the banks.
  std::vector<engine::SharedModel> landmarks;  ///< On the hills, much enlarged.
  std::vector<engine::SharedModel> litter;     ///< Low things, strewn over the ground.
  std::string motes;                           ///< The effect that fills the air; empty for none.
  engine::Environment sky;
};

/// What assets/looks.json says. None of it changes how the game plays.
struct Looks {
  explicit Looks(const engine::JsonNode& looks);

  Look home;
  std::map<catalog::BrainrotRarity, Look> zones;
  std::vector<engine::Gradient> waves;  ///< From foot to crest, for each kind of wave.
  engine::JsonNode ornaments;
};

/// Reads a list of at least one model name.
std::vector<engine::SharedModel> ReadModels(const engine::JsonNode& names);

}  // namespace content
