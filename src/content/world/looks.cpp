/*
 * Turns the parsed looks into Look values with their models already loaded. The home look is read
 * first, and its finished sky becomes the fallback for each rarity's look, so a zone's sky entry
 * needs to give only what differs from home. Shades in a zone may be given relative to that
 * rarity's own gradient.
 */
#include "content/world/looks.h"

#include "content/catalogs.h"
#include "engine/graphics/model_library.h"

namespace content {
namespace {

using engine::Color;
using engine::JsonNode;

/// What the entry does not give stays as it is in `sky`.
engine::Environment ReadSky(const JsonNode& node, engine::Environment sky) {
  sky.zenith = node["zenith"].Or(sky.zenith);
  sky.horizon = node["horizon"].Or(sky.horizon);
  sky.cloudColor = node["clouds"].Or(sky.cloudColor);
  sky.starlight = node["stars"].Or(sky.starlight);
  sky.sunlight = node["sunlight"].Or(sky.sunlight);
  sky.skyLight = node["skyLight"].Or(sky.skyLight);
  sky.groundLight = node["groundLight"].Or(sky.groundLight);
  sky.fogStart = node["fogStart"].Or(sky.fogStart);
  return sky;
}

/// A colour, or [the place along `palette`, brightness].
Color ReadShade(const JsonNode& node, const engine::Gradient& palette) {
  // Text is parsed as a colour and ignores the palette. Otherwise two numbers are read: for [0.5,
  // 0.8], 0.5 goes to Evaluate and 0.8 to Shaded.
  if (node.IsText()) return node.As<Color>();
  const auto shade = node.As<engine::Vec2>();
  return palette.Evaluate(shade.x).Shaded(shade.y);
}

Look ReadLook(const JsonNode& node, const engine::Gradient& palette, const engine::Environment& usualSky) {
  return {.ground = ReadShade(node["ground"], palette),
          .patches = ReadShade(node["patches"], palette),
          .path = ReadShade(node["path"], palette),
          .bank = ReadShade(node["bank"], palette),
          .cliffs = node["cliffs"].As<engine::Gradient>(),
          .relief = node["relief"].Positive(),
          .props = ReadModels(node["props"]),
          .landmarks = ReadModels(node["landmarks"]),
          .litter = ReadModels(node["litter"]),
          .motes = node["motes"].Or(""),
          .sky = ReadSky(node["sky"], usualSky)};
}

}  // namespace

// Home has no rarity, so it gets an empty palette and a default sky to fall back on. The zones are
// filled in the body because they need home.sky complete.
Looks::Looks(const JsonNode& looks)
    : home(ReadLook(looks["home"], {}, {})),
      waves(looks["waves"].AsList<engine::Gradient>()),
      ornaments(looks["ornaments"]) {
  if (waves.empty()) looks["waves"].Fail("a list of at least one gradient");
  // The index doubles as the enum value, so kRarityNames has to keep the order of BrainrotRarity.
  for (size_t i = 0; i < catalog::kRarityNames.size(); ++i) {
    const auto rarity = static_cast<catalog::BrainrotRarity>(i);
    zones[rarity] =
        ReadLook(looks[catalog::kRarityNames[i]], *GameCatalogs().rarityColors.GetRarityColor(rarity), home.sky);
  }
}

std::vector<engine::SharedModel> ReadModels(const JsonNode& names) {
  std::vector<engine::SharedModel> models;
  for (const std::string& name : names.AsList<std::string>()) models.push_back(engine::LoadModel(name));
  if (models.empty()) names.Fail("a list of at least one model");
  return models;
}

}  // namespace content
