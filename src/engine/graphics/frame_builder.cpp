/*
 * Fills one of two frames with draw lists. The interface is painted first; then, if there is a
 * main camera and the world is not hidden, the view, eye and frustums are set up and each drawable
 * submits itself. Submitting calls back into AddModel or AddFlat, which cull against that state
 * and queue pieces and flats. The queues are sorted, turned into draws and emptied before the next
 * frame. Sorting and emitting communicate through `order_`, so each sort must be followed directly
 * by the emit for the same pieces.
 */
#include "engine/graphics/frame_builder.h"

#include <numeric>

#include "engine/core/guarded.h"
#include "engine/device/device.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/model_renderer.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/portrait_atlas.h"
#include "engine/graphics/view.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// The ground that a shadow falls on is taken to lie within this distance below the thing, or below the camera.
constexpr float kShadowDrop = 5;
// Caps the divisor in ShadowReach: however low the sun stands, a shadow is stretched to at most 10
// times the drop, and a sun on the horizon does not divide by zero.
constexpr float kLowestSun = 0.1f;

}  // namespace

const Frame& FrameBuilder::Build() {
  frame_ = &frames_[frame_ == &frames_[0] ? 1 : 0];
  frame_->Clear();
  PaintOverlay();
  // The flag is read after PaintOverlay, so a handler raised there can still hide the world in
  // this same frame.
  if (const Ref<Camera> camera = Camera::Main(); camera && !Shared<Overlay>().hidesWorld) BuildWorld(*camera);
  // After the interface and the world, which may have asked for them.
  frame_->newGlyphs = Shared<GlyphAtlas>().TakeUploads();
  frame_->newPortraits = Shared<PortraitAtlas>().TakeSittings();
  return *frame_;
}

void FrameBuilder::BuildWorld(const Camera& camera) {
  const View& view = frame_->view.emplace(ViewThrough(camera));
  // The eye, subject and frustums must be in place before the drawables submit, since culling and
  // depth are worked out from them.
  eye_ = camera.Object().WorldPose();
  subject_ = camera.subject ? std::optional(camera.subject->Position()) : std::nullopt;
  frustum_ = Frustum(view.viewProjection);
  const Vec2 half = CurrentDevice().screenSize / 2.0f;
  // Takes clip space to pixels: on a screen 1920 wide, x of -1, 0 and 1 lands on 0, 960 and 1920.
  frame_->flats.SetScreen(glm::translate(Mat4{1}, Vec3{half, 0}) * glm::scale(Mat4{1}, Vec3{half, 1}) *
                          view.viewProjection);
  // Without a sun projection this keeps an older value, which does no harm because AddModel then
  // skips SeesShadowOf, its one reader.
  if (view.sunProjection) sunFrustum_ = Frustum(*view.sunProjection);

  Drawable::ForEach([this](Drawable& drawable) { drawable.Submit(*this); });

  // Nearest first lets the depth test reject hidden pixels early. Translucent pieces go farthest
  // first instead, because blending needs what lies behind to be there already.
  EmitNearestFirst(shadowCasters_, frame_->shadowCasters);
  EmitNearestFirst(opaque_, frame_->opaque);
  SortByDepth(translucent_, true);
  EmitDraws(translucent_, frame_->translucent);
  // Deepest first; flats of equal depth keep the order in which they were submitted.
  std::ranges::stable_sort(flats_, std::greater{}, &Flat::depth);
  for (const Flat& flat : flats_) flat.drawable->Paint(frame_->flats, *this);
  flats_.clear();
}

void FrameBuilder::PaintOverlay() {
  Overlay& overlay = Shared<Overlay>();
  Guarded([&] { overlay.drawInterface.Raise(frame_->overlay); });
  // Puts back what the first handlers may have changed, so that the immediate ones start from a
  // plain transform and full opacity.
  frame_->overlay.SetTransform(Mat4{1});
  frame_->overlay.SetOpacity(1);
  Guarded([&] { overlay.drawImmediate.Raise(frame_->overlay); });
}

// Measures to the nearest point of the box, so a large thing counts as near when its edge is, and
// an eye inside the box is at distance 0.
bool FrameBuilder::IsWithin(float distance, const Bounds& bounds) const {
  return glm::distance(glm::clamp(eye_.position, bounds.min, bounds.max), eye_.position) <= distance;
}

// Merges the box with a copy slid along the sunlight until its top meets the ground. With a box
// from y 0 to 2, the eye at y 10 and the sun towards (0.6, 0.8, 0), the ground is at -5 and the
// copy moves by (-5.25, -7, 0).
Bounds FrameBuilder::ShadowReach(const Bounds& bounds) const {
  const Vec3 towardsSun = Normalized(frame_->view->environment.towardsSun);
  const float ground = std::min(bounds.min.y, eye_.position.y) - kShadowDrop;
  const Vec3 fall = -towardsSun * (bounds.max.y - ground) / std::max(towardsSun.y, kLowestSun);
  return bounds.Merged({bounds.min + fall, bounds.max + fall});
}

bool FrameBuilder::SeesShadowOf(const ModelRenderer& renderer, const Bounds& bounds) const {
  if (renderer.shadesOnlyItsFloor && bounds.min.y > eye_.position.y) return false;
  return IsWithin(renderer.shadowDistance, bounds) && sunFrustum_.Touches(bounds) && Sees(ShadowReach(bounds));
}

void FrameBuilder::AddFlat(const Renderer& renderer) {
  const Bounds bounds = renderer.WorldBounds();
  if (IsWithin(renderer.drawDistance, bounds) && Sees(bounds))
    AddFlat(renderer, glm::distance(bounds.Centre(), eye_.position));
}

void FrameBuilder::AddModel(const ModelRenderer& renderer, std::span<const Mat4> bones) {
  const Bounds bounds = renderer.WorldBounds();
  // `reach` replaces the bounds for this distance test alone; the view and shadow tests below
  // still use the real bounds.
  if (!IsWithin(renderer.drawDistance, renderer.reach.value_or(bounds))) return;
  const bool seen = Sees(bounds);
  const bool shadowMapped = frame_->view->sunProjection.has_value();
  // A model out of view is kept if its shadow may fall into view.
  const bool casts = renderer.castsShadow && shadowMapped && SeesShadowOf(renderer, bounds);
  if (!seen && !casts) return;
  if (renderer.castsShadow && !shadowMapped) PaintBlobShadow(frame_->blobShadows, renderer, eye_.position);

  // Rigid models all take 0, which leaves their keys equal so that they can share a draw. Each
  // jointed model gets its own start and therefore its own draws.
  const size_t firstBone = bones.empty() ? 0 : frame_->bones.size();
  // The matrices are copied into the frame, so the caller's span may point to a local array, as
  // JointedRenderer's does.
  for (const Mat4& bone : bones) frame_->bones.push_back(RowsOf(bone));

  // Large things count as deep, since they are mostly what lies behind the rest.
  const float depth = glm::distance(bounds.Centre(), eye_.position) + glm::length(bounds.Size()) / 2;
  // Must not be null. Pieces store the address of this handle, which EmitDraws follows after all
  // drawables have submitted, so it has to stay put until then.
  const SharedModel& model = renderer.GetModel();
  const Mat4 toWorld = renderer.DrawMatrix();
  for (size_t slot = 0; slot < model->Materials().size(); ++slot) {
    // A renderer's list may be short or have gaps: with three slots and a list of {null, M}, slot
    // 1 uses M while 0 and 2 keep the model's materials.
    const bool replaced = slot < renderer.Materials().size() && renderer.Materials()[slot];
    const Material& material = *(replaced ? renderer.Materials() : model->Materials())[slot];
    Piece piece{&model,
                slot,
                SurfaceOf(material),
                firstBone,
                bones.size(),
                depth,
                MeshInstance::Of(material, renderer.GetPropertyBlock(slot), toWorld)};
    // Read from the finished instance and not from the material, so the choice of list follows the
    // colour that is drawn.
    const bool solid = piece.instance.color.a >= 1;
    // With the eye inside the water's box, its surface may be seen from behind.
    piece.twoSided = piece.surface == Surface::Water && bounds.Contains(eye_.position);
    if (seen) (solid ? opaque_ : translucent_).push_back(piece);
    if (casts && solid && piece.surface != Surface::Water) {
      // The copy for the opaque list has already been made, so changing the surface here affects
      // the shadow pass alone.
      piece.surface = Surface::ShadowCaster;
      shadowCasters_.push_back(piece);
    }
  }
}

// Keys in the order A A B A give three draws, with 2, 1 and 1 instances. A draw notes the instance
// count before its first instance is added, and the rest of its run follows without gaps, so start
// and count describe it fully.
void FrameBuilder::EmitDraws(std::vector<Piece>& pieces, std::vector<MeshDraw>& draws) {
  const Piece* previous = nullptr;
  for (const uint32_t index : order_) {
    const Piece& piece = pieces[index];
    if (previous && piece.Key() == previous->Key()) {
      ++draws.back().instanceCount;
    } else {
      draws.push_back({*piece.model, piece.slot, piece.surface, frame_->instances.size(), 1, piece.firstBone,
                       piece.boneCount, piece.twoSided});
    }
    frame_->instances.push_back(piece.instance);
    previous = &piece;
  }
  pieces.clear();
}

void FrameBuilder::SortByDepth(const std::vector<Piece>& pieces, bool farthestFirst) {
  order_.resize(pieces.size());
  std::iota(order_.begin(), order_.end(), 0u);
  // The index breaks ties, which makes the order the same as a stable sort's, without its buffer.
  std::ranges::sort(order_, [&](uint32_t a, uint32_t b) {
    const float first = pieces[a].depth, second = pieces[b].depth;
    if (first != second) return farthestFirst ? first > second : first < second;
    return a < b;
  });
}

// With A at depth 1, B at 2 and A at 3, sorting by depth alone would give three draws. Here both A
// pieces take rank 0 and B takes rank 1, which gives A A B and two draws.
void FrameBuilder::EmitNearestFirst(std::vector<Piece>& pieces, std::vector<MeshDraw>& draws) {
  // A key ranks by its nearest piece, which brings equal pieces together; within a key they stay nearest first.
  SortByDepth(pieces, false);
  ranked_.clear();
  for (uint32_t place = 0; place < order_.size(); ++place) ranked_.push_back({order_[place], place, place});
  const auto keyOf = [&](const Ranked& entry) { return pieces[entry.index].Key(); };
  std::ranges::sort(ranked_, [&](const Ranked& a, const Ranked& b) {
    const auto first = keyOf(a), second = keyOf(b);
    return first != second ? first < second : a.place < b.place;
  });
  // Each run of equal keys starts with its nearest piece, and copying from the neighbour carries
  // that rank through the run. Ranks of different keys cannot collide, as each is the place of a
  // single piece.
  for (size_t i = 1; i < ranked_.size(); ++i) {
    if (keyOf(ranked_[i]) == keyOf(ranked_[i - 1])) ranked_[i].rank = ranked_[i - 1].rank;
  }
  std::ranges::sort(
      ranked_, [](const Ranked& a, const Ranked& b) { return a.rank != b.rank ? a.rank < b.rank : a.place < b.place; });
  for (size_t i = 0; i < ranked_.size(); ++i) order_[i] = ranked_[i].index;
  EmitDraws(pieces, draws);
}

}  // namespace engine
