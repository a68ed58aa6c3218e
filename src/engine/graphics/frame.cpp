/*
 * Packs a material and matrix into what the shader reads, chooses the surface to shade with, and
 * empties a frame for reuse.
 */
#include "engine/graphics/frame.h"

namespace engine {

MeshInstance MeshInstance::Of(const Material& material, const PropertyBlock& overrides, const Mat4& toWorld) {
  // Overrides win for colour and scale; tiles and fog come from the material alone.
  return {.toWorld = RowsOf(toWorld),
          .color = overrides.FindVector(kBaseColorProperty).value_or(ToVector(material.color)),
          .uvScale = Vec2(overrides.FindVector(kUvScaleProperty).value_or(Vec4{material.uvScale, 0, 0})),
          .tiles = material.tiles,
          .fog = material.fog};
}

Surface SurfaceOf(const Material& material) {
  if (material.shader == Shader::Unlit) return Surface::Unlit;
  if (material.shader == Shader::Water) return Surface::Water;
  // Reached after unlit and water, so tiles do not change those.
  return material.tiles > 0 ? Surface::Tiled : Surface::Lit;
}

void Frame::Clear() {
  view.reset();
  instances.clear();
  bones.clear();
  shadowCasters.clear();
  opaque.clear();
  blobShadows.Clear();
  translucent.clear();
  flats.Clear();
  overlay.Clear();
  newGlyphs.clear();
  newPortraits.clear();
}

}  // namespace engine
