/*
 * Draws models, gathered meshes and the sky, with a shader variant compiled for each combination
 * of surface and switches when it is first needed. `Begin` must come before the draws of a view:
 * it fills the uniform block and the instance buffer, and keeps spans that later draws read.
 * Single and planned draws meet in `UseProgram`, which picks the variant, and in `GpuMesh`, which
 * issues the call. Meshes are cached by weak pointer, so the caches keep no model alive, and
 * `DropUnusedMeshes` clears out what has expired.
 */
#include "host/drawing/mesh_painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/graphics/frustum.h"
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
// Staying a little short of the far plane keeps a sky of unit size from being clipped: with a far
// plane at 1000 it is scaled by 990.
constexpr float kSkyShareOfFarPlane = 0.99f;
/// Each piece of a gathering needs a bone.
constexpr int kMostBones = std::max<int>(engine::Model::kMaxBones + 1, DrawPlanner::kGatheringCapacity);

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

// The order of the values must follow the block's members. Fog is passed as a rate, so a start of
// 50 and an end of 150 give 1 / 100 = 0.01; the lower limit of 1 avoids a division by zero when
// both are equal. Without a sun projection the identity only fills the place.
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
  // Only the span is kept, so the instances too must outlive the draws that follow.
  instanceList_ = instances;
  bones_ = bones;
  shadowed_ = view.sunProjection.has_value();
  shortcuts_ = ShortcutFinder(view);
}

void MeshPainter::Draw(const engine::MeshDraw& draw) {
  Draw(draw, shortcuts_.Of(draw, MeshesOf(draw.model).bounds, instanceList_, bones_), std::nullopt);
}

void MeshPainter::Draw(const DrawPlan& plan) {
  // The index buffer binding belongs to the bound vertex array. Unbinding that first keeps this
  // upload from changing the binding of the mesh drawn last.
  glBindVertexArray(0);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, seenIndices_, plan.seen, GL_STREAM_DRAW);
  for (const DrawPlan::Call& call : plan.calls) {
    if (!call.gathering) {
      Draw(call.draw, call.shortcuts, call.seen);
      continue;
    }
    // A gathering is drawn as a single instance, and its bone matrices place the pieces. Hence it
    // is always jointed, and its matrices come from the plan and not from `bones_`.
    const ShaderProgram& program = UseProgram(call.draw.surface, true, call.shortcuts);
    glUniformMatrix3x4fv(program.Uniform("bones"), static_cast<GLsizei>(call.matrixCount), GL_FALSE,
                         &plan.matrices[call.firstMatrix][0].x);
    const GpuMesh& mesh = GpuMeshOf(call.gathering);
    if (call.seen) {
      mesh.Draw(*call.seen, instances_, call.draw.firstInstance, 1, counts_, &seenIndices_);
    } else {
      mesh.Draw(0, instances_, call.draw.firstInstance, 1, counts_);
    }
  }
}

void MeshPainter::Draw(const engine::MeshDraw& draw, const Shortcuts& shortcuts,
                       const std::optional<engine::Mesh::Range>& seen) {
  const ShaderProgram& program = UseProgram(draw.surface, draw.boneCount > 0, shortcuts);
  if (draw.boneCount > 0) {
    // Three rows of four floats go in as three columns of four, so nothing needs transposing.
    glUniformMatrix3x4fv(program.Uniform("bones"), static_cast<GLsizei>(draw.boneCount), GL_FALSE,
                         &bones_[draw.firstBone][0].x);
  }
  const GpuMesh& mesh = MeshesOf(draw.model).gpu;
  if (seen) return mesh.Draw(*seen, instances_, draw.firstInstance, draw.instanceCount, counts_, &seenIndices_);
  mesh.Draw(draw.slot, instances_, draw.firstInstance, draw.instanceCount, counts_);
}

void MeshPainter::DrawSky(const engine::View& view) {
  // The mesh depends only on the environment, so it is built again only when that changes; the eye
  // and the far plane enter through the instance below.
  if (!sky_ || skyEnvironment_ != view.environment) {
    skyEnvironment_ = view.environment;
    const engine::Mesh sky = engine::BuildSky(skyEnvironment_);
    sky_.emplace(sky);
    skySlots_ = sky.slots;
    skyBounds_.clear();
    for (const engine::Mesh::Range& range : sky.slots) {
      const auto indices = std::span(sky.indices).subspan(range.firstIndex, range.indexCount);
      engine::Bounds bounds{sky.vertices[indices.front()].position, sky.vertices[indices.front()].position};
      for (const uint32_t index : indices)
        bounds = bounds.Merged({sky.vertices[index].position, sky.vertices[index].position});
      skyBounds_.push_back(bounds);
    }
  }
  const Mat4 toWorld = glm::scale(glm::translate(Mat4{1}, view.eye), Vec3{view.farPlane * kSkyShareOfFarPlane});
  const engine::MeshInstance instance{.toWorld = engine::RowsOf(toWorld), .fog = 0};
  FillBuffer(GL_ARRAY_BUFFER, skyInstance_, std::array{instance}, GL_STREAM_DRAW);

  UseProgram(Surface::Unlit, false, {.clearOfFog = instance.fog == 0});
  // The sky must not hide the blended draws that come later, so it writes no depth. The mask is
  // left off for them.
  glDepthMask(GL_FALSE);
  // Slot 0 is drawn before blending goes on, as the ground on which the other slots are blended.
  sky_->Draw(0, skyInstance_, 0, 1, counts_);
  glEnable(GL_BLEND);
  // What lies out of view is left out; what is drawn keeps its order.
  const engine::Frustum frustum(view.viewProjection);
  std::optional<engine::Mesh::Range> run;
  // Neighbouring seen slots are joined into one call, which needs their indices to lie back to
  // back. With 1, 2 and 4 seen and 3 not, the calls are 1 to 2 and then 4. An empty slot counts as
  // unseen and ends the run.
  for (size_t slot = 1; slot < skySlots_.size(); ++slot) {
    const bool seen = skySlots_[slot].indexCount > 0 && frustum.Touches(skyBounds_[slot].Transformed(toWorld));
    if (seen && run) {
      run->indexCount += skySlots_[slot].indexCount;
    } else if (seen) {
      run = skySlots_[slot];
    } else if (run) {
      sky_->Draw(*run, skyInstance_, 0, 1, counts_);
      run.reset();
    }
  }
  if (run) sky_->Draw(*run, skyInstance_, 0, 1, counts_);
}

void MeshPainter::DropUnusedMeshes() {
  std::erase_if(meshes_, [](const auto& entry) { return entry.first.expired(); });
  std::erase_if(gathered_, [](const auto& entry) { return entry.first.expired(); });
}

MeshPainter::Meshes& MeshPainter::MeshesOf(const engine::SharedModel& model) {
  auto found = meshes_.find(model);
  // Meshes own GL names and cannot be copied, so they are built in place. A map's entries do not
  // move, so references to them last until they are erased.
  if (found == meshes_.end()) found = meshes_.try_emplace(model, engine::BuildMesh(*model)).first;
  return found->second;
}

const GpuMesh& MeshPainter::GpuMeshOf(const std::shared_ptr<const GatheredMesh>& gathering) {
  auto found = gathered_.find(gathering);
  if (found == gathered_.end()) found = gathered_.try_emplace(gathering, gathering->mesh).first;
  return found->second;
}

bool MeshPainter::Shadowed(Surface surface) const {
  return shadowed_ && (surface == Surface::Lit || surface == Surface::Tiled);
}

const ShaderProgram& MeshPainter::UseProgram(Surface surface, bool jointed, Shortcuts shortcuts) {
  const bool shadowed = Shadowed(surface);
  // Switches that change nothing for this surface are cleared before the key is made, so that
  // equal programs are not compiled twice: water beyond the shadow map shares its key with water
  // inside it.
  shortcuts.beyondShadowMap = shortcuts.beyondShadowMap && shadowed;
  shortcuts.clearOfFog = shortcuts.clearOfFog && surface != Surface::ShadowCaster;
  const std::tuple key{surface, jointed, shadowed, shortcuts};
  auto program = programs_.find(key);
  if (program == programs_.end()) {
    const std::string defines =
        fmt::format("#define {}\n#define MAX_BONES {}\n{}{}{}{}", kSurfaceDefines[static_cast<size_t>(surface)],
                    kMostBones, jointed ? "#define JOINTED\n" : "", shadowed ? "#define SHADOWED\n" : "",
                    shortcuts.beyondShadowMap ? "#define BEYOND_SHADOW_MAP\n" : "",
                    shortcuts.clearOfFog ? "#define CLEAR_OF_FOG\n" : "");
    program = programs_.try_emplace(key, kMeshShader, defines).first;
  }
  // The program is in use on return, so callers can set its uniforms straight away.
  program->second.Use();
  return program->second;
}

}  // namespace host
