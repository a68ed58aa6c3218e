#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/core/json.h"
#include "engine/scene/prefab.h"

namespace content {

/// A camera in front of `subject` that shows it on the left of the screen, beside the inventory.
engine::VirtualCamera& AddPortraitCamera(engine::SceneObject& subject);

/// The player, with its cameras and its tutorial guide.
engine::Prefab PlayerPrefab();

/// Both read the "bots" of assets/map.json.
engine::Prefab BotPrefab(const engine::JsonNode& bots);
void AddBotPaths(const engine::JsonNode& bots);

}  // namespace content
