#pragma once

#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "host/drawing/gl_object.h"
#include "host/drawing/image.h"

namespace host {

/// A picture with a depth buffer that can be drawn into in place of the window.
class RenderTarget {
 public:
  explicit RenderTarget(glm::ivec2 size, int samples = 0);

  glm::ivec2 Size() const { return size_; }
  GLuint Framebuffer() const { return framebuffer_.Name(); }

  /// Stretches the picture over another framebuffer; 0 is the window.
  void CopyTo(GLuint framebuffer, glm::ivec2 size) const;

 private:
  glm::ivec2 size_;
  GlFramebuffer framebuffer_;
  GlRenderbuffer color_;
  GlRenderbuffer depth_;
};

/// The pixels of a framebuffer's picture.
Image ReadPicture(GLuint framebuffer, glm::ivec2 size);

/// Binds and clears a framebuffer, ready for solid things.
void BeginPicture(GLuint framebuffer, glm::ivec2 size, const engine::Color& background);

}  // namespace host
