/*
 * Paints a frame in passes that build on each other: glyphs and portraits first, then the shadow
 * map, the world, and the overlay on top. `Begin` uploads the view and instances, so it precedes
 * both the shadow and the world pass. The passes share GL state: the constructor sets culling and
 * blending once, and later passes change depth and blend switches for those after them.
 */
#include "host/drawing/frame_painter.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <stdexcept>

namespace host {
namespace {

void AllocateShadowMap(const GlTexture& map, int size) {
  // Sixteen bits of depth match the `uint16_t` values that `PaintShadows` uploads.
  AllocateTexture(map, kShadowUnit, GL_DEPTH_COMPONENT16, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

}  // namespace

FramePainter::FramePainter(int shadowMapSize, ShadowDrawing shadows)
    : shadowMapSize_(shadowMapSize), shadows_(shadows) {
  if (shadows == ShadowDrawing::Here) {
    for (const GlTexture& map : handedMaps_) AllocateShadowMap(map, shadowMapSize);
  } else {
    AllocateShadowMap(shadowMap_, shadowMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_.Name(), 0);
  }

  glFrontFace(GL_CW);
  glEnable(GL_CULL_FACE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // Every shader multiplies its colour by its alpha.
  glDisable(GL_DITHER);
}

DrawCounts FramePainter::Paint(const engine::Frame& frame, const FramePlan& plan, GLuint framebuffer, glm::ivec2 size) {
  counts_ = {};
  meshes_.DropUnusedMeshes();
  quads_.UploadGlyphs(frame.newGlyphs);
  portraits_.PaintPortraits(frame.newPortraits, meshes_);

  if (frame.view) {
    meshes_.Begin(*frame.view, frame.instances, frame.bones);
    if (frame.view->sunProjection) PaintShadows(plan);
  }
  BeginPicture(framebuffer, size, frame.view ? frame.view->environment.horizon : engine::kBlack);
  if (frame.view) PaintWorld(frame, plan);

  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // One unit of this projection is one pixel, with the origin at the bottom left.
  quads_.Draw(frame.overlay, glm::ortho<float>(0, static_cast<float>(size.x), 0, static_cast<float>(size.y)));
  return counts_;
}

void FramePainter::PaintShadows(const FramePlan& plan) {
  if (shadows_ == ShadowDrawing::Here) {
    const std::span<const uint16_t> shadowMap = plan.shadowMap;
    // GL reads size times size values from the bare pointer below, so a shorter span would be read
    // past its end: a size of 1024 needs 1,048,576 values.
    if (shadowMap.size() != static_cast<size_t>(shadowMapSize_) * shadowMapSize_)
      throw std::invalid_argument("a shadow map drawn here has the painter's size");
    // The turns go 0, 1, 2, 3 and back to 0, and binding the map makes it the one that shaders
    // read from the shadow unit.
    const GlTexture& map = handedMaps_[nextHanded_++ % kHandedMaps];
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, map.Name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, shadowMapSize_, shadowMapSize_, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                    shadowMap.data());
    return;
  }
  BeginPicture(shadowFramebuffer_.Name(), glm::ivec2{shadowMapSize_}, engine::kClear);
  meshes_.Draw(plan.shadowCasters);
}

void FramePainter::PaintWorld(const engine::Frame& frame, const FramePlan& plan) {
  meshes_.Draw(plan.opaque);
  // The sky comes after the opaque draws, so it costs only the pixels they left, and before the
  // blended ones, which need it behind them.
  meshes_.DrawSky(*frame.view);
  quads_.Draw(frame.blobShadows, frame.view->viewProjection);
  for (const engine::MeshDraw& draw : frame.translucent) {
    // Water hides the signs and particles behind it; glass does not.
    glDepthMask(draw.surface == engine::Surface::Water);
    if (draw.twoSided) glDisable(GL_CULL_FACE);
    meshes_.Draw(draw);
    glEnable(GL_CULL_FACE);
  }
  quads_.Draw(frame.flats, frame.view->viewProjection);
}

}  // namespace host
