/*
 * Draws each sitting's model into the largest of a chain of render targets, then shrinks the
 * picture step by step and copies each smaller one into a mipmap level of the atlas texture. All
 * sittings share the chain, so one must be stored before the next is painted.
 */
#include "host/drawing/portrait_painter.h"

#include "engine/graphics/view.h"

namespace host {
namespace {

using engine::PortraitAtlas;

// Step 1 is one cell wide and fills level 0; step 3, a quarter of that, fills level 2.
RenderTarget Step(int halvings) { return RenderTarget(glm::ivec2{(2 * PortraitAtlas::kCellSize) >> halvings}); }

}  // namespace

PortraitPainter::PortraitPainter() : steps_{Step(0), Step(1), Step(2), Step(3)} {
  engine::Shared<PortraitAtlas>() = {};  // What it holds went to some other texture.
  AllocateTexture(atlas_, kPortraitUnit, GL_RGBA8, PortraitAtlas::kSize, PortraitAtlas::kSize, kLevels);
}

void PortraitPainter::PaintPortraits(std::span<const PortraitAtlas::Sitting> sittings, MeshPainter& meshes) {
  for (const PortraitAtlas::Sitting& sitting : sittings) {
    Paint(sitting.model, meshes);
    Store(sitting.corner);
  }
}

void PortraitPainter::Paint(const engine::SharedModel& model, MeshPainter& meshes) const {
  std::vector<engine::MeshInstance> instances;
  for (const engine::SharedMaterial& material : model->Materials()) {
    instances.push_back(engine::MeshInstance::Of(*material, {}, engine::Mat4{1}));
  }
  meshes.Begin(engine::PortraitView(*model), instances);

  BeginPicture(steps_[0].Framebuffer(), steps_[0].Size(), engine::kClear);
  // BeginPicture turns blending off, so this has to follow it.
  glEnable(GL_BLEND);
  for (size_t slot = 0; slot < instances.size(); ++slot) {
    meshes.Draw({.model = model, .slot = slot, .surface = SurfaceOf(*model->Materials()[slot]), .firstInstance = slot});
  }
}

void PortraitPainter::Store(glm::ivec2 corner) const {
  for (int level = 0; level < kLevels; ++level) {
    const RenderTarget& half = steps_[level + 1];
    steps_[level].CopyTo(half.Framebuffer(), half.Size());
    // CopyTo leaves `half` bound for drawing only, while the copy into the texture reads from the
    // read framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, half.Framebuffer());
    glActiveTexture(GL_TEXTURE0 + kPortraitUnit);
    glCopyTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, 0, 0, half.Size().x, half.Size().y);
  }
}

}  // namespace host
