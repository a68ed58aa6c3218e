#pragma once

#include "engine/scene/scene_object.h"

/// The layout of each panel: a function that builds it on the root of its prefab.
namespace content::panels {

void BuildHeadsUpDisplay(engine::SceneObject& root);

void BuildSpeedShop(engine::SceneObject& root);
void BuildJumpShop(engine::SceneObject& root);
void BuildRebirth(engine::SceneObject& root);
void BuildInventory(engine::SceneObject& root);
void BuildSettings(engine::SceneObject& root);

void BuildSuccess(engine::SceneObject& root);
void BuildRating(engine::SceneObject& root);
void BuildDeath(engine::SceneObject& root);
void BuildNoConnection(engine::SceneObject& root);
void BuildAdsBreak(engine::SceneObject& root);

void BuildCheats(engine::SceneObject& root);

/// Not a panel of the router: it has a canvas of its own, and loads the scene of that name.
void BuildLoadingScreen(engine::SceneObject& root, std::string_view gameScene);

}  // namespace content::panels
