#pragma once

#include <array>

#include "engine/graphics/text_style.h"

namespace content::ui {

/// What a surface's colour says: the main action, the usual blue, buying, an advertisement's reward, closing or
/// selling, something out of reach, and a white tile.
enum class Tone { Accent, Sea, Go, Reward, Danger, Muted, Plain };

/// The colours of the interface, from assets/theme.json.
struct Theme {
  struct Surface {
    engine::Color top, bottom, lip;
  };

  engine::Color ink;    ///< Outlines, and text on paper.
  engine::Color paper;  ///< The inside of a dialog.
  engine::Color well;   ///< A hollow in the paper.
  engine::Color shade;  ///< Dims the world.
  engine::Color gold;   ///< Money.
  std::array<Surface, 7> tones;
  float toastFontSize;

  Theme();

  const Surface& Of(Tone tone) const { return tones.at(static_cast<size_t>(tone)); }
  /// The rim and drop shadow of letters.
  engine::Outline TextOutline() const { return {.width = 0.1f, .color = ink, .drop = 0.07f}; }
  engine::Outline IconOutline() const { return {.width = 0.06f, .color = ink, .drop = 0.045f}; }
};

const Theme& CurrentTheme();

// In canvas units.
inline constexpr float kTouchSize = 68;  ///< The least that a finger can be asked to hit.
inline constexpr float kGap = 18;
inline constexpr float kScreenMargin = 20;
inline constexpr float kRim = 3.5f;  ///< The dark line round a surface.
inline constexpr float kLip = 6;     ///< How thick a surface looks.
inline constexpr float kPill = 999;  ///< A radius that rounds the ends fully.
inline constexpr float kSmallText = 24, kBodyText = 30, kLargeText = 38, kTitleText = 50;

/// The sort orders of the game's canvases.
namespace order {
inline constexpr int kReadouts = 0;  ///< Labels that stay on the screen beneath every panel.
inline constexpr int kPanels = 10;
inline constexpr int kWallet = 12;  ///< The money stays bright over a dialog.
inline constexpr int kOpenList = 15;
inline constexpr int kSmallAdvertisement = 17;
inline constexpr int kLoadingScreen = 20;
inline constexpr int kAboveLoadingScreen = 30;
inline constexpr int kToast = 40;
inline constexpr int kAdvertisement = 50;
}  // namespace order

}  // namespace content::ui
