/*
 * Loads the catalogues from JSON assets and gives each creature and skin its looks while it is
 * being read. The readers call DressCreature or DressSkin with the item and its JSON entry, and
 * GameCatalogs hands out the one shared result.
 */
#include "content/catalogs.h"

#include "content/idle_bob.h"
#include "content/skin_looks.h"
#include "engine/core/assets.h"
#include "engine/core/shared.h"
#include "engine/graphics/model_library.h"

namespace content {
namespace {

constexpr float kCreatureDrawDistance = 72;
constexpr float kCreatureShadowDistance = 19;

void DressCreature(catalog::ItemSO& item, const engine::JsonNode& entry) {
  // An entry without a "model" uses the item's id as the model name.
  const engine::SharedModel model = engine::LoadModel(entry["model"].Or(item.id));
  item.sprite = engine::Picture::Portrait(model);
  // The lambda holds its own copy of the shared model, because it runs after this function has
  // returned, whenever a creature is built.
  item.prefab = {item.name, [model](engine::SceneObject& root) {
                   auto& renderer = root.Add<IdleBob>(model);
                   renderer.drawDistance = kCreatureDrawDistance;
                   renderer.shadowDistance = kCreatureShadowDistance;
                   renderer.shadesOnlyItsFloor = true;
                 }};
}

}  // namespace

Catalogs::Catalogs()
    : brainrots(catalog::ReadBrainrots(engine::ReadAsset("creatures.json"), DressCreature)),
      skins(catalog::ReadSkins(engine::ReadAsset("skins.json"), DressSkin)),
      rarityColors(catalog::ReadRarityColors(engine::ReadAsset("rarities.json"))),
      upgrades(catalog::ReadUpgrades(engine::ReadAsset("upgrades.json"))) {}

// The first call pays for reading all four files and loading the models, so make it where a pause
// does no harm.
const Catalogs& GameCatalogs() { return engine::Shared<Catalogs>(); }

}  // namespace content
