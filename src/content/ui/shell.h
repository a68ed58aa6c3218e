#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace content {

/// `MasterUI` on its canvas, with these panels and those of the resource folder "UI". A panel's root fills the screen.
engine::Prefab PanelRouterPrefab(std::vector<engine::Prefab> panels = {});

/// `ToastUIScript` on its canvas. Building it also puts the toast's style among the resources.
engine::Prefab ToastPrefab();

}  // namespace content
