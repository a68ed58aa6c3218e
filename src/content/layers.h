#pragma once

#include "engine/scene/layer.h"

/// The game's layers. Ground, walls and props are on `engine::Layer::Default`.
namespace content::layers {

inline constexpr engine::Layer kSolid = engine::Layer::Default;
inline constexpr engine::Layer kCharacter{1};
inline constexpr engine::Layer kRagdoll{2};
inline constexpr engine::Layer kWave{3};
inline constexpr engine::Layer kZone{4};     ///< Pads, prompts and other trigger volumes.
inline constexpr engine::Layer kLedge{5};    ///< Solid, and can be climbed.
inline constexpr engine::Layer kFence{6};    ///< Stops characters but not the camera.
inline constexpr engine::Layer kHurdle{10};  ///< Solid, and can be vaulted.
inline constexpr engine::Layer kRoute{11};   ///< The trigger volumes of ladders and wall runs.

}  // namespace content::layers
