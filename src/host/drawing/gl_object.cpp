/*
 * Gives textures their storage and feeds vertex attributes, both through GL's current bindings,
 * which stay as they are set here.
 */
#include "host/drawing/gl_object.h"

namespace host {

void AllocateTexture(const GlTexture& texture, TextureUnit unit, GLenum format, int width, int height, int levels) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void SetAttribute(GLuint location, GLint count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // GL notes the array buffer bound at this call, so the right one must be bound before. Only
  // bytes are normalised: 255 arrives as 1.0, floats unchanged.
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                        BufferOffset(offset));
}

}  // namespace host
