#include "host/drawing/mesh_painter.h"

#include <fmt/format.h>

#include <glm/ext/matrix_transform.hpp>

#include "engine/graphics/meshing.h"
#include "engine/graphics/sky.h"
#include "host/drawing/mesh_shader.h"

namespace host {
namespace {

using engine::Mat4;
using engine::Surface;
using engine::Vec3;
using engine::Vec4;

/// In the order of `Surface`.
constexpr std::string_view kSurfaceDefines[] = {"LIT", "TILED", "UNLIT", "WATER", "CASTER"};
/// A surface looks for its shadow a little way above itself, so that it does not shade itself.
constexpr float kShadowOffset = 0.9f * engine::Frame::kShadowMapWidth / engine::Frame::kShadowMapSize;
constexpr float kSkyShareOfFarPlane = 0.99f;

/// The shader's block of the same name.
struct ViewBlock {
  Mat4 viewProjection;
  Mat4 sunProjection;
  Vec4 towardsSunAndTime;
  Vec4 sunlightAndFogStart;
  Vec4 skyLightAndFogRate;
  Vec4 groundLightAndShadowOffset;
  Vec4 fogColorAndLampRange;
  Vec4 lampPosition;
  Vec4 lampLight;
};

Vec4 With(const engine::Color& color, float fourth) { return engine::ToVector(color.WithAlpha(fourth)); }

ViewBlock BlockOf(const engine::View& view) {
  const engine::Environment& environment = view.environment;
  return {view.viewProjection,
          view.sunProjection.value_or(Mat4{1}),
          {engine::Normalized(environment.towardsSun), view.time},
          With(environment.sunlight, environment.fogStart),
          With(environment.skyLight, 1 / std::max(environment.fogEnd - environment.fogStart, 1.0f)),
          With(environment.groundLight, kShadowOffset),
          With(environment.horizon, view.lampRange),
          {view.lampPosition, 1},
          engine::ToVector(view.lampLight)};
}

}  // namespace

void MeshPainter::Begin(const engine::View& view, std::span<const engine::MeshInstance> instances,
                        std::span<const engine::AffineRows> bones) {
  FillBuffer(GL_UNIFORM_BUFFER, view_, std::array{BlockOf(view)}, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, view_.Name());
  FillBuffer(GL_ARRAY_BUFFER, instances_, instances, GL_STREAM_DRAW);
  bones_ = bones;
  shadowed_ = view.sunProjection.has_value();
}

void MeshPainter::Draw(const engine::MeshDraw& draw) {
  const ShaderProgram& program = UseProgram(draw.surface, draw.boneCount > 0);
  if (draw.boneCount > 0) {
    glUniformMatrix3x4fv(program.Uniform("bones"), static_cast<GLsizei>(draw.boneCount), GL_FALSE,
                         &bones_[draw.firstBone][0].x);
  }
  auto mesh = meshes_.find(draw.model);
  if (mesh == meshes_.end()) mesh = meshes_.try_emplace(draw.model, engine::BuildMesh(*draw.model)).first;
  mesh->second.Draw(draw.slot, instances_, draw.firstInstance, draw.instanceCount, counts_);
}

void MeshPainter::DrawSky(const engine::View& view) {
  if (!sky_ || skyEnvironment_ != view.environment) {
    skyEnvironment_ = view.environment;
    sky_.emplace(engine::BuildSky(skyEnvironment_));
  }
  const Mat4 toWorld = glm::scale(glm::translate(Mat4{1}, view.eye), Vec3{view.farPlane * kSkyShareOfFarPlane});
  const engine::MeshInstance instance{.toWorld = engine::RowsOf(toWorld), .fog = 0};
  FillBuffer(GL_ARRAY_BUFFER, skyInstance_, std::array{instance}, GL_STREAM_DRAW);

  UseProgram(Surface::Unlit, false);
  glDepthMask(GL_FALSE);
  sky_->Draw(0, skyInstance_, 0, 1, counts_);
  glEnable(GL_BLEND);
  sky_->Draw(1, skyInstance_, 0, 1, counts_);
}

void MeshPainter::DropUnusedMeshes() {
  std::erase_if(meshes_, [](const auto& entry) { return entry.first.expired(); });
}

const ShaderProgram& MeshPainter::UseProgram(Surface surface, bool jointed) {
  const bool shadowed = shadowed_ && (surface == Surface::Lit || surface == Surface::Tiled);
  const std::tuple key{surface, jointed, shadowed};
  auto program = programs_.find(key);
  if (program == programs_.end()) {
    const std::string defines = fmt::format("#define {}\n#define MAX_BONES {}\n{}{}",
                                            kSurfaceDefines[static_cast<size_t>(surface)], engine::Model::kMaxBones + 1,
                                            jointed ? "#define JOINTED\n" : "", shadowed ? "#define SHADOWED\n" : "");
    program = programs_.try_emplace(key, kMeshShader, defines).first;
  }
  program->second.Use();
  return program->second;
}

}  // namespace host
