#pragma once

#include <string_view>

#include "host/drawing/gl_object.h"

namespace host {

/// A linked pair of shaders.
class ShaderProgram {
 public:
  /// Both stages are in one text, told apart by VERTEX and FRAGMENT; `defines` is put before it.
  /// Throws with the driver's complaint.
  ShaderProgram(std::string_view source, std::string_view defines);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram() { glDeleteProgram(name_); }

  void Use() const { glUseProgram(name_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  void Attach(GLenum stage, std::string_view source, std::string_view defines) const;

  GLuint name_;
};

}  // namespace host
