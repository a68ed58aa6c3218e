#include "host/drawing/mesh_painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/matrix_access.hpp>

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
/// A surface looks for its shadow a little way above itself, so that it does not shade itself.
constexpr float kShadowOffset = 0.9f * engine::Frame::kShadowMapWidth / engine::Frame::kShadowMapSize;
/// The shader moves a surface by its unit normal and the unit way towards the sun, each times the offset.
constexpr float kLongestShadowShift = 2 * kShadowOffset;
/// Room for the rounding of the driver's sums: in the shadow map's units (1 is its edge), and in the world's.
constexpr float kShadowMapMargin = 1e-3f;
constexpr float kFogMargin = 1e-2f;
constexpr float kSkyShareOfFarPlane = 0.99f;

/// Pieces in one gathering: each needs a bone.
constexpr size_t kGatheringCapacity = 48;
constexpr int kMostBones = std::max<int>(engine::Model::kMaxBones + 1, kGatheringCapacity);
/// A gathering is worth it for a model drawn only a few times, and only for a small one: it costs a copy.
constexpr size_t kMostInstancesGathered = 4;
constexpr uint32_t kLargestGathered = 3600;  // Indices of one slot.
constexpr size_t kLargestKept = 12000;       // Indices of a whole model.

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

/// The least and the most of a row of a matrix times the corners of a box, carried into the world by `toWorld`.
std::pair<float, float> Across(const engine::Bounds& box, const engine::AffineRows& toWorld, const Vec4& row) {
  const Vec4 inMesh = engine::InSpaceOf(toWorld, row);
  const float middle = glm::dot(Vec3(inMesh), box.Centre()) + inMesh.w;
  const float reach = glm::dot(glm::abs(Vec3(inMesh)), box.Size() * 0.5f);
  return {middle - reach, middle + reach};
}

}  // namespace

MeshPainter::MeshBounds::MeshBounds(const engine::Mesh& mesh) {
  for (const engine::Mesh::Range& range : mesh.slots) {
    const auto indices = std::span(mesh.indices).subspan(range.firstIndex, range.indexCount);
    std::optional<engine::Bounds> box;
    for (const uint32_t index : indices) {
      const Vec3 point = mesh.vertices[index].position;
      box = box ? box->Merged({point, point}) : engine::Bounds{point, point};
    }
    slots.push_back(box.value_or(engine::Bounds{}));
  }
  for (const engine::MeshVertex& vertex : mesh.vertices) {
    if (vertex.bone >= bones.size()) bones.resize(vertex.bone + 1);
    std::optional<engine::Bounds>& box = bones[vertex.bone];
    box = box ? box->Merged({vertex.position, vertex.position}) : engine::Bounds{vertex.position, vertex.position};
  }
}

void MeshPainter::Begin(const engine::View& view, std::span<const engine::MeshInstance> instances,
                        std::span<const engine::AffineRows> bones) {
  FillBuffer(GL_UNIFORM_BUFFER, view_, std::array{BlockOf(view)}, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, view_.Name());
  FillBuffer(GL_ARRAY_BUFFER, instances_, instances, GL_STREAM_DRAW);
  instanceList_ = instances;
  bones_ = bones;
  shadowed_ = view.sunProjection.has_value();
  eye_ = view.eye;
  towardsSun_ = engine::Normalized(view.environment.towardsSun);
  sunRows_.clear();
  // Only a projection without perspective keeps a box's place in the map between those of its corners as below.
  if (view.sunProjection && glm::row(*view.sunProjection, 3) == Vec4{0, 0, 0, 1})
    sunRows_ = {glm::row(*view.sunProjection, 0), glm::row(*view.sunProjection, 1)};
  depthRow_ = glm::row(view.viewProjection, 3);
  fogStart_ = view.environment.fogStart;
}

void MeshPainter::Draw(const engine::MeshDraw& draw) { Draw(draw, std::nullopt); }

void MeshPainter::Draw(const engine::MeshDraw& draw, const std::optional<engine::Mesh::Range>& seen) {
  const ShaderProgram& program = UseProgram(draw.surface, draw.boneCount > 0, ShortcutsOf(draw));
  if (draw.boneCount > 0) {
    glUniformMatrix3x4fv(program.Uniform("bones"), static_cast<GLsizei>(draw.boneCount), GL_FALSE,
                         &bones_[draw.firstBone][0].x);
  }
  const GpuMesh& mesh = MeshesOf(draw.model).gpu;
  if (seen) return mesh.Draw(*seen, instances_, draw.firstInstance, draw.instanceCount, counts_, &seenIndices_);
  mesh.Draw(draw.slot, instances_, draw.firstInstance, draw.instanceCount, counts_);
}

void MeshPainter::DrawGathered(std::span<const engine::MeshDraw> draws) {
  std::vector<std::vector<Piece>> gatherings;
  std::vector<size_t> openedBy;  // The draw at whose place each gathering is drawn.
  std::vector<bool> gathered(draws.size(), false);
  for (size_t i = 0; i < draws.size(); ++i) {
    if (!Gathers(draws[i])) continue;
    gathered[i] = true;
    for (size_t k = 0; k < draws[i].instanceCount; ++k) {
      const Piece piece{&draws[i], draws[i].firstInstance + k};
      auto open = std::ranges::find_if(gatherings, [&](const std::vector<Piece>& gathering) {
        return gathering.size() < kGatheringCapacity && LooksAlike(gathering.front(), piece);
      });
      if (open == gatherings.end()) {
        openedBy.push_back(i);
        open = gatherings.emplace(gatherings.end());
      }
      open->push_back(piece);
    }
  }

  std::vector<Call> calls;
  size_t next = 0;
  for (size_t i = 0; i < draws.size(); ++i) {
    if (!gathered[i]) calls.push_back({.draw = &draws[i]});
    for (; next < gatherings.size() && openedBy[next] == i; ++next) {
      const std::optional<engine::MeshDraw> asOne = AsOneDraw(gatherings[next]);
      calls.push_back({.pieces = gatherings[next], .gathering = asOne ? nullptr : &GatheringOf(gatherings[next])});
    }
  }
  FindSeen(calls);
  for (const Call& call : calls) {
    if (call.draw) {
      Draw(*call.draw, call.seen);
    } else if (call.gathering) {
      DrawGathering(call.pieces, *call.gathering, call.seen);
    } else {
      Draw(*AsOneDraw(call.pieces), call.seen);
    }
  }
}

void MeshPainter::DrawSky(const engine::View& view) {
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
  glDepthMask(GL_FALSE);
  sky_->Draw(0, skyInstance_, 0, 1, counts_);
  glEnable(GL_BLEND);
  // What lies out of view is left out; what is drawn keeps its order.
  const engine::Frustum frustum(view.viewProjection);
  std::optional<engine::Mesh::Range> run;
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
  // What was not drawn in the last frame is likely to be out of view for a while.
  ++frameNumber_;
  std::erase_if(gatherings_, [this](const auto& entry) { return entry.second.lastFrame + 1 < frameNumber_; });
}

MeshPainter::Meshes& MeshPainter::MeshesOf(const engine::SharedModel& model) {
  auto found = meshes_.find(model);
  if (found == meshes_.end()) {
    engine::Mesh mesh = engine::BuildMesh(*model);
    const bool kept = mesh.indices.size() <= kLargestKept;
    found = meshes_.try_emplace(model, std::move(mesh), kept).first;
  }
  return found->second;
}

bool MeshPainter::Gathers(const engine::MeshDraw& draw) {
  if (draw.boneCount > 0 || draw.surface == Surface::Tiled || draw.surface == Surface::Water || draw.twoSided)
    return false;
  if (draw.instanceCount > kMostInstancesGathered) return false;
  const Meshes& meshes = MeshesOf(draw.model);
  const uint32_t indices = meshes.gpu.IndexCount(draw.slot);
  return meshes.copy && indices > 0 && indices <= kLargestGathered;
}

bool MeshPainter::LooksAlike(const Piece& piece, const Piece& other) const {
  if (piece.draw->surface != other.draw->surface) return false;
  if (piece.draw->surface == Surface::ShadowCaster) return true;
  const engine::MeshInstance& a = instanceList_[piece.instance];
  const engine::MeshInstance& b = instanceList_[other.instance];
  return a.color == b.color && a.uvScale == b.uvScale && a.tiles == b.tiles && a.fog == b.fog;
}

std::optional<engine::MeshDraw> MeshPainter::AsOneDraw(std::span<const Piece> pieces) {
  if (!std::ranges::all_of(pieces, [&](const Piece& piece) { return piece.draw == pieces.front().draw; }))
    return std::nullopt;
  engine::MeshDraw draw = *pieces.front().draw;
  draw.firstInstance = pieces.front().instance;
  draw.instanceCount = pieces.size();
  return draw;
}

void MeshPainter::DrawGathering(std::span<const Piece> pieces, const Gathering& gathering,
                                const std::optional<engine::Mesh::Range>& seen) {
  const engine::MeshDraw& first = *pieces.front().draw;
  const GpuMesh& mesh = gathering.gpu;
  pieceMatrices_.clear();
  for (const Piece& piece : pieces) pieceMatrices_.push_back(instanceList_[piece.instance].toWorld);
  const ShaderProgram& program = UseProgram(first.surface, true, ShortcutsOf(pieces));
  glUniformMatrix3x4fv(program.Uniform("bones"), static_cast<GLsizei>(pieces.size()), GL_FALSE,
                       &pieceMatrices_[0][0].x);
  if (seen) return mesh.Draw(*seen, instances_, pieces.front().instance, 1, counts_, &seenIndices_);
  mesh.Draw(0, instances_, pieces.front().instance, 1, counts_);
}

MeshPainter::Gathering& MeshPainter::GatheringOf(std::span<const Piece> pieces) {
  GatheringKey key;
  for (const Piece& piece : pieces) key.emplace_back(piece.draw->model.get(), piece.draw->slot);
  auto found = gatherings_.find(key);
  if (found != gatherings_.end() &&
      std::ranges::none_of(found->second.models, &std::weak_ptr<const engine::Model>::expired)) {
    found->second.lastFrame = frameNumber_;
    return found->second;
  }

  engine::Mesh mesh;
  std::vector<std::weak_ptr<const engine::Model>> models;
  for (size_t k = 0; k < pieces.size(); ++k) {
    const Meshes& meshes = MeshesOf(pieces[k].draw->model);
    const engine::Mesh& source = *meshes.copy;
    const engine::Mesh::Range range = source.slots[pieces[k].draw->slot];
    const auto indices = std::span(source.indices).subspan(range.firstIndex, range.indexCount);
    const auto [lowest, highest] = std::ranges::minmax(indices);  // Gathered slots are never empty.
    const auto start = static_cast<uint32_t>(mesh.vertices.size());
    for (uint32_t vertex = lowest; vertex <= highest; ++vertex) {
      mesh.vertices.push_back(source.vertices[vertex]);
      mesh.vertices.back().bone = static_cast<uint8_t>(k);
    }
    for (const uint32_t index : indices) mesh.indices.push_back(index - lowest + start);
    models.push_back(pieces[k].draw->model);
  }
  mesh.slots.push_back({0, static_cast<uint32_t>(mesh.indices.size())});
  if (found != gatherings_.end()) gatherings_.erase(found);
  Gathering& gathering = gatherings_.try_emplace(std::move(key), mesh, std::move(models)).first->second;
  gathering.lastFrame = frameNumber_;
  return gathering;
}

Vec4 MeshPainter::WorldViewer(Surface surface) const {
  return surface == Surface::ShadowCaster ? Vec4{towardsSun_, 0} : Vec4{eye_, 1};
}

void MeshPainter::FindSeen(std::span<Call> calls) {
  seenList_.clear();
  for (Call& call : calls) {
    if (call.draw) {
      call.seen = FindSeen(*call.draw);
    } else if (call.gathering) {
      call.seen = FindSeen(call.pieces, *call.gathering);
    } else {
      call.seen = FindSeen(*AsOneDraw(call.pieces));
    }
  }
  glBindVertexArray(0);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, seenIndices_, seenList_, GL_STREAM_DRAW);
}

std::optional<engine::Mesh::Range> MeshPainter::FindSeen(const engine::MeshDraw& draw) {
  if (draw.surface == Surface::Water || draw.twoSided) return std::nullopt;
  const Vec4 viewer = WorldViewer(draw.surface);
  viewers_.clear();
  if (draw.boneCount > 0) {
    for (const engine::AffineRows& bone : bones_.subspan(draw.firstBone, draw.boneCount))
      viewers_.push_back(Facing::Viewer(bone, viewer));
  } else {
    for (const engine::MeshInstance& instance : instanceList_.subspan(draw.firstInstance, draw.instanceCount))
      viewers_.push_back(Facing::Viewer(instance.toWorld, viewer));
  }
  const Meshes& meshes = MeshesOf(draw.model);
  return AppendSeen(meshes.facing, meshes.gpu.Slot(draw.slot), draw.boneCount > 0);
}

std::optional<engine::Mesh::Range> MeshPainter::FindSeen(std::span<const Piece> pieces, const Gathering& gathering) {
  const Vec4 viewer = WorldViewer(pieces.front().draw->surface);
  viewers_.clear();
  for (const Piece& piece : pieces) viewers_.push_back(Facing::Viewer(instanceList_[piece.instance].toWorld, viewer));
  return AppendSeen(gathering.facing, gathering.gpu.Slot(0), true);
}

std::optional<engine::Mesh::Range> MeshPainter::AppendSeen(const Facing& facing, const engine::Mesh::Range& range,
                                                           bool byBone) {
  // A copy squashed flat has no inside to see it from: all of it is drawn.
  const auto finite = [](const Vec4& viewer) { return std::isfinite(glm::dot(viewer, viewer)); };
  if (!std::ranges::all_of(viewers_, finite)) return std::nullopt;
  const auto first = static_cast<uint32_t>(seenList_.size());
  facing.AppendSeen(range, viewers_, byBone, seenList_);
  return engine::Mesh::Range{first, static_cast<uint32_t>(seenList_.size()) - first};
}

bool MeshPainter::Shadowed(Surface surface) const {
  return shadowed_ && (surface == Surface::Lit || surface == Surface::Tiled);
}

MeshPainter::Shortcuts MeshPainter::ShortcutsOf(const engine::MeshDraw& draw) {
  // Water moves its corners in the shader, away from the mesh's box.
  if (draw.surface == Surface::Water || draw.surface == Surface::ShadowCaster) return {};
  const MeshBounds& bounds = MeshesOf(draw.model).bounds;
  Shortcuts shortcuts = Shortcuts::All();
  if (draw.boneCount > 0) {
    if (bounds.bones.size() > draw.boneCount) return {};
    for (size_t bone = 0; bone < bounds.bones.size(); ++bone) {
      if (bounds.bones[bone])
        shortcuts.Keep(
            ShortcutsOf(*bounds.bones[bone], bones_[draw.firstBone + bone], instanceList_[draw.firstInstance]));
    }
  } else {
    for (const engine::MeshInstance& instance : instanceList_.subspan(draw.firstInstance, draw.instanceCount))
      shortcuts.Keep(ShortcutsOf(bounds.slots[draw.slot], instance.toWorld, instance));
  }
  return shortcuts;
}

MeshPainter::Shortcuts MeshPainter::ShortcutsOf(std::span<const Piece> pieces) {
  if (pieces.front().draw->surface == Surface::ShadowCaster) return {};
  // The pieces are drawn with the look of the first; they look alike.
  const engine::MeshInstance& look = instanceList_[pieces.front().instance];
  Shortcuts shortcuts = Shortcuts::All();
  for (const Piece& piece : pieces) {
    const engine::Bounds& box = MeshesOf(piece.draw->model).bounds.slots[piece.draw->slot];
    shortcuts.Keep(ShortcutsOf(box, instanceList_[piece.instance].toWorld, look));
  }
  return shortcuts;
}

MeshPainter::Shortcuts MeshPainter::ShortcutsOf(const engine::Bounds& box, const engine::AffineRows& toWorld,
                                                const engine::MeshInstance& look) const {
  // Whatever the shader works out at the corners and blends across a triangle lies between its values at the
  // corners, and those lie within what the box allows, plus some room for rounding.
  Shortcuts shortcuts;
  for (const Vec4& row : sunRows_) {
    // The shader looks into the map from a little way off the surface.
    const auto [least, most] = Across(box, toWorld, row);
    const float shift = glm::length(Vec3(row)) * kLongestShadowShift + kShadowMapMargin;
    // Beyond one edge of the map the shader's nearEdge is 1 all over.
    shortcuts.beyondShadowMap = shortcuts.beyondShadowMap || least - shift >= 1 || most + shift <= -1;
  }
  // Short of the fog's start, the shader's fog is 0.
  shortcuts.clearOfFog = look.fog == 0 || Across(box, toWorld, depthRow_).second <= fogStart_ - kFogMargin;
  return shortcuts;
}

const ShaderProgram& MeshPainter::UseProgram(Surface surface, bool jointed, Shortcuts shortcuts) {
  const bool shadowed = Shadowed(surface);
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
  program->second.Use();
  return program->second;
}

}  // namespace host
