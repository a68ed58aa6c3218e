/*
 * Builds a program by compiling one source text twice, with different defines for each stage, then
 * links it and ties its samplers to fixed texture units. A failure at either step throws with the
 * driver's log.
 */
#include "host/drawing/shader_program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace host {
namespace {

// Shaders and programs have separate query functions, so the caller passes the matching pair.
template <class GetStatus, class GetLog>
void Check(GLuint name, GLenum status, GetStatus getStatus, GetLog getLog) {
  GLint succeeded = GL_FALSE;
  getStatus(name, status, &succeeded);
  if (succeeded) return;
  std::array<char, 1024> log{};
  getLog(name, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("the graphics driver rejects a shader: {}", log.data()));
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view source, std::string_view defines) : name_(glCreateProgram()) {
  Attach(GL_VERTEX_SHADER, source, fmt::format("#define VERTEX\n#define VARYING out\n{}", defines));
  Attach(GL_FRAGMENT_SHADER, source, fmt::format("#define FRAGMENT\n#define VARYING in\n{}", defines));
  glLinkProgram(name_);
  Check(name_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);

  Use();
  // A sampler the program lacks has location -1, which glUniform1i ignores, so one list does for
  // every shader.
  glUniform1i(Uniform("shadowMap"), kShadowUnit);
  glUniform1i(Uniform("glyphs"), kGlyphUnit);
  glUniform1i(Uniform("portraits"), kPortraitUnit);
}

void ShaderProgram::Attach(GLenum stage, std::string_view source, std::string_view defines) const {
  // The version must come before all else in the text, hence ahead of the defines.
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(name_, shader);
  glDeleteShader(shader);  // It lasts for as long as it is attached.
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

}  // namespace host
