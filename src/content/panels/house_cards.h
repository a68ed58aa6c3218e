#pragma once

#include "providers/local/house_card.h"

namespace content {

// In canvas units. The panels leave this much room for them.
inline constexpr engine::Vec2 kBannerSize{340, 68};
inline constexpr engine::Vec2 kRectangleSize{300, 250};

/// The placeholders that the local providers show for advertisements, and their consent form.
providers::HouseCardPrefabs HouseCards();

}  // namespace content
