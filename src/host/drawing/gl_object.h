#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace host {

/// Owns one object of the current GL context.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &name_); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Delete(1, &name_); }

  GLuint Name() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Each texture has a unit to itself, and stays bound to it.
enum TextureUnit : GLint { kShadowUnit, kGlyphUnit, kPortraitUnit };

/// Binds the texture to its unit and gives it storage, with linear filtering.
void AllocateTexture(const GlTexture& texture, TextureUnit unit, GLenum format, int width, int height, int levels = 1);

/// Binds the buffer and replaces its contents with those of a vector or span.
template <class Values>
void FillBuffer(GLenum target, const GlBuffer& buffer, const Values& values, GLenum usage) {
  glBindBuffer(target, buffer.Name());
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(values[0])), values.data(), usage);
}

/// GL takes an offset into the bound buffer in place of a pointer.
inline const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Feeds an attribute from the bound array buffer. Bytes are read as 0..1.
void SetAttribute(GLuint location, GLint count, GLenum type, size_t stride, size_t offset);

}  // namespace host
