#pragma once

namespace content {

/// What the game scene shows beneath the panels (`SubUI`, the money and levels, the countdown to the next Celestial),
/// and the look swipe. Call it before the player is made.
void BuildSceneOverlay();

}  // namespace content
