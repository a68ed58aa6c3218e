/*
 * Turns a list of draws into calls in two passes. The first splits the draws that qualify into
 * pieces, one for each instance, and collects pieces that look alike; the second walks the list in
 * order, adding the other draws and placing each gathering where the draw that opened it stood.
 * Shapes and merged meshes are cached between frames, while `frame_`, `plan_`, `shortcuts_` and
 * `viewers_` serve the list at hand, so one planner can work on only one list at a time.
 */
#include "host/drawing/draw_planner.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/meshing.h"

namespace host {
namespace {

using engine::Surface;
using engine::Vec4;

/// A gathering is worth it for a model drawn only a few times, and only for a small one: it costs a copy.
constexpr size_t kMostInstancesGathered = 4;
constexpr uint32_t kLargestGathered = 3600;  // Indices of one slot.
// A larger model keeps no copy of its mesh, so none of its slots can be gathered, however small.
constexpr size_t kLargestKept = 12000;       // Indices of a whole model.

}  // namespace

// Members are initialised in the order of their declaration. `copy` is declared last, so the mesh
// is moved away only after the others have read it.
DrawPlanner::Shape::Shape(engine::Mesh mesh, bool kept)
    : facing(mesh), bounds(mesh), slots(mesh.slots), copy(kept ? std::optional(std::move(mesh)) : std::nullopt) {}

void DrawPlanner::DropUnused() {
  std::erase_if(shapes_, [](const auto& entry) { return entry.first.expired(); });
  // What was not drawn in the last frame is likely to be out of view for a while.
  ++frameNumber_;
  // A gathering used in frame 7 survives the step to 8, as 8 < 8 is false, and goes at the step to
  // 9 unless frame 8 used it.
  std::erase_if(gatherings_, [this](const auto& entry) { return entry.second.lastFrame + 1 < frameNumber_; });
}

void DrawPlanner::Plan(std::span<const engine::MeshDraw> draws, const engine::Frame& frame, DrawPlan& plan) {
  frame_ = &frame;
  plan_ = &plan;
  plan.Clear();
  shortcuts_ = ShortcutFinder(frame.view.value());

  std::vector<std::vector<Piece>> gatherings;
  std::vector<size_t> openedBy;  // The draw at whose place each gathering is drawn.
  std::vector<bool> gathered(draws.size(), false);
  for (size_t i = 0; i < draws.size(); ++i) {
    if (!Gathers(draws[i])) continue;
    gathered[i] = true;
    for (size_t k = 0; k < draws[i].instanceCount; ++k) {
      const Piece piece{&draws[i], draws[i].firstInstance + k};
      auto open = std::ranges::find_if(gatherings, [&](const std::vector<Piece>& gathering) {
        // Comparing with the first piece is enough, since looking alike means equal values. A
        // hundred pieces that look alike fill gatherings of 48, 48 and 4.
        return gathering.size() < kGatheringCapacity && LooksAlike(gathering.front(), piece);
      });
      if (open == gatherings.end()) {
        openedBy.push_back(i);
        open = gatherings.emplace(gatherings.end());
      }
      open->push_back(piece);
    }
  }

  // Gatherings are opened in the order of the draws, so `openedBy` never falls and one cursor
  // serves the whole pass. The inner loop is needed because instances of one draw can differ in
  // look and open several.
  size_t next = 0;
  for (size_t i = 0; i < draws.size(); ++i) {
    if (!gathered[i]) AddDraw(draws[i]);
    for (; next < gatherings.size() && openedBy[next] == i; ++next) {
      if (const std::optional<engine::MeshDraw> asOne = AsOneDraw(gatherings[next])) {
        AddDraw(*asOne);
      } else {
        AddGathering(gatherings[next]);
      }
    }
  }
}

// Builds the shape at the first request. References into a `std::map` survive later insertions, so
// a caller may hold one while other shapes are added.
const DrawPlanner::Shape& DrawPlanner::ShapeOf(const engine::SharedModel& model) {
  auto found = shapes_.find(model);
  if (found == shapes_.end()) {
    engine::Mesh mesh = engine::BuildMesh(*model);
    const bool kept = mesh.indices.size() <= kLargestKept;
    found = shapes_.try_emplace(model, std::move(mesh), kept).first;
  }
  return found->second;
}

bool DrawPlanner::Gathers(const engine::MeshDraw& draw) {
  // A gathering uses bones to tell its pieces apart, so a draw with bones of its own cannot join.
  // `AddGathering` also leaves out back faces, which a two-sided draw has to keep.
  if (draw.boneCount > 0 || draw.surface == Surface::Tiled || draw.surface == Surface::Water || draw.twoSided)
    return false;
  if (draw.instanceCount > kMostInstancesGathered) return false;
  const Shape& shape = ShapeOf(draw.model);
  const uint32_t indices = shape.slots[draw.slot].indexCount;
  return shape.copy && indices > 0 && indices <= kLargestGathered;
}

bool DrawPlanner::LooksAlike(const Piece& piece, const Piece& other) const {
  if (piece.draw->surface != other.draw->surface) return false;
  // For shadow casters the surface alone decides; colour, texture scale, tiles and fog are not
  // compared.
  if (piece.draw->surface == Surface::ShadowCaster) return true;
  const engine::MeshInstance& a = frame_->instances[piece.instance];
  const engine::MeshInstance& b = frame_->instances[other.instance];
  return a.color == b.color && a.uvScale == b.uvScale && a.tiles == b.tiles && a.fog == b.fog;
}

std::optional<engine::MeshDraw> DrawPlanner::AsOneDraw(std::span<const Piece> pieces) {
  if (!std::ranges::all_of(pieces, [&](const Piece& piece) { return piece.draw == pieces.front().draw; }))
    return std::nullopt;
  engine::MeshDraw draw = *pieces.front().draw;
  draw.firstInstance = pieces.front().instance;
  draw.instanceCount = pieces.size();
  return draw;
}

const DrawPlanner::Gathering& DrawPlanner::GatheringOf(std::span<const Piece> pieces) {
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
    const Shape& shape = ShapeOf(pieces[k].draw->model);
    const engine::Mesh& source = *shape.copy;
    const engine::Mesh::Range range = source.slots[pieces[k].draw->slot];
    const auto indices = std::span(source.indices).subspan(range.firstIndex, range.indexCount);
    const auto [lowest, highest] = std::ranges::minmax(indices);  // Gathered slots are never empty.
    const auto start = static_cast<uint32_t>(mesh.vertices.size());
    // Copies only the span of vertices that the slot uses. With indices from 10 to 13 and 100
    // vertices already gathered, index 12 becomes 12 - 10 + 100 = 102.
    for (uint32_t vertex = lowest; vertex <= highest; ++vertex) {
      mesh.vertices.push_back(source.vertices[vertex]);
      // The piece's position in the gathering is its bone; with at most 48 pieces it fits in a
      // byte.
      mesh.vertices.back().bone = static_cast<uint8_t>(k);
    }
    for (const uint32_t index : indices) mesh.indices.push_back(index - lowest + start);
    models.push_back(pieces[k].draw->model);
  }
  mesh.slots.push_back({0, static_cast<uint32_t>(mesh.indices.size())});
  // A stale entry has to go first, because `try_emplace` would leave it in place and return it.
  if (found != gatherings_.end()) gatherings_.erase(found);
  // Calls share ownership of the mesh, so a plan can still use it after `DropUnused` erases the
  // gathering.
  Gathering gathering{std::make_shared<const GatheredMesh>(std::move(mesh)), std::move(models), frameNumber_};
  return gatherings_.try_emplace(std::move(key), std::move(gathering)).first->second;
}

void DrawPlanner::AddDraw(const engine::MeshDraw& draw) {
  const Shape& shape = ShapeOf(draw.model);
  DrawPlan::Call call{.draw = draw, .shortcuts = shortcuts_.Of(draw, shape.bounds, frame_->instances, frame_->bones)};
  // Water and two-sided draws skip this and leave `seen` empty, so their whole slot is drawn.
  if (draw.surface != Surface::Water && !draw.twoSided) {
    const Vec4 viewer = WorldViewer(draw.surface);
    viewers_.clear();
    if (draw.boneCount > 0) {
      for (const engine::AffineRows& bone : std::span(frame_->bones).subspan(draw.firstBone, draw.boneCount))
        viewers_.push_back(Facing::Viewer(bone, viewer));
    } else {
      for (const engine::MeshInstance& instance :
           std::span(frame_->instances).subspan(draw.firstInstance, draw.instanceCount))
        viewers_.push_back(Facing::Viewer(instance.toWorld, viewer));
    }
    call.seen = AppendSeen(shape.facing, shape.slots[draw.slot], draw.boneCount > 0);
  }
  plan_->calls.push_back(std::move(call));
}

void DrawPlanner::AddGathering(std::span<const Piece> pieces) {
  const Gathering& gathering = GatheringOf(pieces);
  const Surface surface = pieces.front().draw->surface;
  // `firstMatrix` is taken before the matrices are added: with 10 in the plan and 3 pieces, the
  // run covers 10 to 12.
  DrawPlan::Call call{.draw = {.surface = surface, .firstInstance = pieces.front().instance},
                      .gathering = gathering.mesh,
                      .firstMatrix = plan_->matrices.size(),
                      .matrixCount = pieces.size()};
  for (const Piece& piece : pieces) plan_->matrices.push_back(frame_->instances[piece.instance].toWorld);
  if (surface != Surface::ShadowCaster) {
    // The pieces are drawn with the look of the first; they look alike.
    const engine::MeshInstance& look = frame_->instances[pieces.front().instance];
    call.shortcuts = Shortcuts::All();
    for (const Piece& piece : pieces) {
      const engine::Bounds& box = ShapeOf(piece.draw->model).bounds.slots[piece.draw->slot];
      call.shortcuts.Keep(shortcuts_.Of(box, frame_->instances[piece.instance].toWorld, look));
    }
  }
  const Vec4 viewer = WorldViewer(surface);
  viewers_.clear();
  for (const Piece& piece : pieces)
    viewers_.push_back(Facing::Viewer(frame_->instances[piece.instance].toWorld, viewer));
  // `GatheringOf` makes exactly one slot, and `viewers_` follows the order of the pieces, so
  // viewer k belongs to bone k.
  call.seen = AppendSeen(gathering.mesh->facing, gathering.mesh->mesh.slots[0], true);
  plan_->calls.push_back(std::move(call));
}

std::optional<engine::Mesh::Range> DrawPlanner::AppendSeen(const Facing& facing, const engine::Mesh::Range& range,
                                                           bool byBone) {
  // A copy squashed flat has no inside to see it from: all of it is drawn.
  const auto finite = [](const Vec4& viewer) { return std::isfinite(glm::dot(viewer, viewer)); };
  if (!std::ranges::all_of(viewers_, finite)) return std::nullopt;
  const auto first = static_cast<uint32_t>(plan_->seen.size());
  facing.AppendSeen(range, viewers_, byBone, plan_->seen);
  // A range with a count of zero means that no triangle faces a viewer, unlike `nullopt`, which
  // asks for the whole slot.
  return engine::Mesh::Range{first, static_cast<uint32_t>(plan_->seen.size()) - first};
}

Vec4 DrawPlanner::WorldViewer(Surface surface) const {
  const engine::View& view = *frame_->view;
  // A fourth component of 0 makes the sun a direction, the same from everywhere; 1 makes the eye a
  // point.
  return surface == Surface::ShadowCaster ? Vec4{engine::Normalized(view.environment.towardsSun), 0}
                                          : Vec4{view.eye, 1};
}

}  // namespace host
