#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Stands for the name of a shader property. Always positive, so 0 and -1 are free to mean "not looked up yet".
using PropertyId = int32_t;

constexpr PropertyId PropertyIdOf(std::string_view name) {
  constexpr uint32_t kOffsetBasis = 2166136261u;
  constexpr uint32_t kPrime = 16777619u;
  uint32_t hash = kOffsetBasis;
  for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * kPrime;
  return static_cast<PropertyId>((hash >> 1) | 1);
}

inline constexpr PropertyId kBaseColorProperty = PropertyIdOf("_BaseColor");
inline constexpr PropertyId kUvScaleProperty = PropertyIdOf("_UVScale");

/// Values that replace a material's own on one slot of one renderer.
class PropertyBlock {
 public:
  void SetVector(PropertyId property, const Vec4& value);
  void SetColor(PropertyId property, const Color& color);
  std::optional<Vec4> FindVector(PropertyId property) const;
  std::optional<Color> FindColor(PropertyId property) const;
  void Clear() { values_.clear(); }

 private:
  std::vector<std::pair<PropertyId, Vec4>> values_;
};

enum class Shader {
  Lit,    ///< Sun, shadows and ambient light.
  Unlit,  ///< The plain colour.
  Water,  ///< Lit, with swaying vertices, ripples and foam.
};

inline constexpr std::string_view kShaderNames[] = {"Lit", "Unlit", "Water"};

constexpr std::string_view NameOf(Shader shader) { return kShaderNames[static_cast<size_t>(shader)]; }

/// How a surface looks. Materials are shared between renderers and never change.
struct Material {
  std::string name{};
  Shader shader = Shader::Lit;
  Color color = kWhite;  ///< "_BaseColor": multiplies the blocks' colours. An alpha below 1 is translucent.
  float tiles = 0;       ///< Contrast of the chequer pattern; 0.04 is faint.
  Vec2 uvScale{0.5f};    ///< "_UVScale": tiles (or ripples of water) to a unit of the model.
  float fog = 1;         ///< The share of the fog that it takes; less keeps it visible from far off.

  /// The material's own value of a colour property, if it has that property.
  std::optional<Color> FindColor(PropertyId property) const;
};

using SharedMaterial = std::shared_ptr<const Material>;

inline SharedMaterial MakeMaterial(Material material) { return std::make_shared<const Material>(std::move(material)); }

}  // namespace engine
