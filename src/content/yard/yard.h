#pragma once

#include <string_view>

namespace content {

inline constexpr std::string_view kYardScene = "yard";

/// Builds the character rig's own level from assets/yard.json. Register it as the scene `kYardScene`.
void BuildYard();

}  // namespace content
