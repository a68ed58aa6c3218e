#pragma once

#include "catalog/catalog_files.h"

namespace content {

/// The game's catalogues as assets/ has them, with a model and a portrait for every item.
struct Catalogs {
  Catalogs();

  catalog::ListDataSO brainrots;
  catalog::SkinDataList skins;
  catalog::ColorRarityData rarityColors;
  catalog::UpgradeDataSO upgrades;
};

/// Read on first use; they live as long as the engine, so components may point into them.
const Catalogs& GameCatalogs();

}  // namespace content
