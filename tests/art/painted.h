#pragma once

#include "engine/graphics/jointed_renderer.h"
#include "support/test_engine.h"

namespace art {

inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};

/// An object that is still being authored: a figure with one cube for each material. Activate it to run it.
inline engine::JointedRenderer& Draft(const std::vector<engine::Material>& materials) {
  engine::ModelBuilder builder;
  for (int slot = 0; slot < std::ssize(materials); ++slot) {
    builder.AddBox({slot, 0, 0}, engine::kOne, engine::kWhite, slot);
    builder.SetMaterial(slot, engine::MakeMaterial(materials[slot]));
  }
  engine::SceneObject& object = engine::CreateObject("Figure");
  object.SetActive(false);
  return object.Add<engine::JointedRenderer>(builder.Build("cubes"));
}

inline std::optional<engine::Color> PaintOf(const engine::Renderer& renderer, size_t slot,
                                            std::string_view property = "_BaseColor") {
  return renderer.GetPropertyBlock(slot).FindColor(engine::PropertyIdOf(property));
}

}  // namespace art
