#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/frame.h"
#include "engine/graphics/mesh.h"
#include "host/drawing/shadow_canvas.h"

namespace host {

/// Draws the shadow maps of frames on the CPU, from the frames alone: it calls no GL, so it can work on one thread
/// while another hands the frame before to the driver. It keeps what it needs of each model while the model lasts.
class ShadowMapper {
 public:
  explicit ShadowMapper(int size);

  /// The depth of the frame's shadow casters from its sun, in rows from the bottom as a texture takes them; only
  /// for a frame with a shadow map. The texels last until the call after next.
  std::span<const uint16_t> Draw(const engine::Frame& frame);

 private:
  /// Where a mesh's corners lie, and its triangles.
  struct Outline {
    explicit Outline(const engine::Mesh& mesh);

    std::vector<engine::Vec4> corners;  ///< The place, and the bone.
    std::vector<uint32_t> triangles;
    std::vector<engine::Mesh::Range> slots;
    std::vector<std::pair<uint32_t, uint32_t>> slotCorners;  ///< The first and last corner of each slot.
  };

  const Outline& OutlineOf(const engine::SharedModel& model);

  std::map<std::weak_ptr<const engine::Model>, Outline, std::owner_less<>> outlines_;
  std::array<ShadowCanvas, 2> canvases_;
  size_t next_ = 0;
  std::vector<ShadowCanvas::Corner> corners_;
  std::vector<uint32_t> triangles_;
  std::vector<std::array<engine::Vec4, 4>> toMap_;
};

}  // namespace host
