#pragma once

#include "engine/scene/prefab.h"

namespace content {

/// The container that every brainrot lives in: one prefab, and so one pool, for the whole run.
const engine::Prefab& BrainrotPrefab();

}  // namespace content
