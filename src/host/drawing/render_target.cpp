/*
 * Sets up framebuffers with colour and depth, and clears, copies and reads back their pictures.
 * The functions change GL's bindings and leave them changed, so callers must bind what they need
 * next.
 */
#include "host/drawing/render_target.h"

#include <fmt/format.h>

#include <stdexcept>

namespace host {

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size_(size) {
  const auto attach = [&](const GlRenderbuffer& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // With 0 samples this makes ordinary storage, so one path serves both kinds of target.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  };
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("the graphics driver cannot draw a picture of {}x{}", size.x, size.y));
  }
}

void RenderTarget::CopyTo(GLuint framebuffer, glm::ivec2 size) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Equal sizes copy texel for texel, which GL also demands when it merges samples. At exactly
  // half the size, the linear filter averages each block of 2x2 texels.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    size == size_ ? GL_NEAREST : GL_LINEAR);
}

Image ReadPicture(GLuint framebuffer, glm::ivec2 size) {
  Image image{size.x, size.y, std::vector<engine::PackedColor>(static_cast<size_t>(size.x) * size.y)};
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // GL gives the bottom row first. Four-byte pixels fit the default packing, so rows have no gaps.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

void BeginPicture(GLuint framebuffer, glm::ivec2 size, const engine::Color& background) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  // glClear obeys the depth mask; were it still off, the old depths would stay.
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace host
