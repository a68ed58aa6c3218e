#pragma once

#include <array>
#include <string_view>

namespace engine {

struct QualityLevel {
  std::string_view name;
  bool sunShadows;   ///< Otherwise small things get a round blob.
  bool smoothEdges;  ///< Multisampling, where a graphics card does the drawing.
};

inline constexpr std::array<QualityLevel, 2> kQualityLevels{{{"Performant", false, false}, {"Balanced", true, true}}};

/// How well and how often the game is drawn: `Shared<Quality>()`. A change shows in the next frame.
struct Quality {
  size_t level = 1;          ///< An index into `kQualityLevels`.
  int targetFrameRate = 60;  ///< Zero or less leaves the pace to the display.

  const QualityLevel& Current() const { return kQualityLevels.at(level); }
};

}  // namespace engine
