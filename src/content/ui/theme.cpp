/*
 * Fills a Theme from theme.json while it is constructed, and hands out one shared instance of it
 * by const reference.
 */
#include "content/ui/theme.h"

#include "engine/core/assets.h"
#include "engine/core/shared.h"

namespace content::ui {

using engine::Color;

Theme::Theme() {
  const engine::JsonNode file = engine::ReadAsset("theme.json");
  ink = file["ink"].As<Color>();
  paper = file["paper"].As<Color>();
  well = file["well"].As<Color>();
  shade = file["shade"].As<Color>();
  gold = file["gold"].As<Color>();
  toastFontSize = file["toastFontSize"].Positive();

  // The order must be that of the Tone enum, because Of() uses the enum's number as index:
  // Tone::Go is 2 and so gets the colours of "go".
  constexpr std::array kToneNames{"accent", "sea", "go", "reward", "danger", "muted", "plain"};
  for (size_t i = 0; i < tones.size(); ++i) {
    const engine::JsonNode tone = file["tones"][kToneNames.at(i)];
    tones[i] = {tone["top"].As<Color>(), tone["bottom"].As<Color>(), tone["lip"].As<Color>()};
  }
}

const Theme& CurrentTheme() { return engine::Shared<Theme>(); }

}  // namespace content::ui
