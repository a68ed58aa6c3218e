/*
 * Builds one still object for each ornament entry, with a child for each model named. The motion
 * exists only in the matrix the children are drawn with, worked out from the clock, so no
 * per-frame update moves anything.
 */
#include "content/world/ornaments.h"

#include "content/world/looks.h"
#include "content/world/scenery.h"
#include "engine/core/time.h"
#include "game/zones/scene_helpers.h"

namespace content {
namespace {

constexpr double kBobRate = 1.1;  ///< Radians a second.
constexpr float kSeenFrom = 220;

/// Draws a model that rises, sinks and turns. Its object stays still.
class Drift : public engine::MeshRenderer {
 public:
  using MeshRenderer::MeshRenderer;

  float bob = 0;   ///< Units either way.
  float spin = 0;  ///< Degrees a second.

  engine::Mat4 DrawMatrix() const override {
    const double now = engine::Time().now;
    // The x position shifts the phase, so ornaments at different x do not bob in step.
    const auto rise = static_cast<float>(std::sin(now * kBobRate + Object().Position().x));
    // The remainder is taken in double before narrowing, or the turn would grow coarse as the
    // clock runs up.
    const auto yaw = static_cast<float>(std::fmod(now * spin, 360));
    // The shift is applied inside the object's matrix, so the entry's scale enlarges the bob too.
    return glm::translate(Object().Matrix(), engine::kUp * (bob * rise)) * glm::mat4_cast(engine::YawRotation(yaw));
  }
};

}  // namespace

void AddOrnaments(const engine::JsonNode& ornaments) {
  for (const engine::JsonNode& entry : ornaments.Items()) {
    engine::SceneObject& place = engine::CreateObject("Ornament");
    place.SetPose(ReadPose(entry));
    place.SetLocalScale(engine::Vec3(entry["scale"].Or(1.0f)));

    std::vector<engine::Ref<engine::SceneObject>> variants;
    for (const engine::SharedModel& model : ReadModels(entry["models"])) {
      auto& drift = variants.emplace_back(place.AddChild("Variant"))->Add<Drift>(model);
      drift.bob = entry["bob"].Or(0.0f);
      drift.spin = entry["spin"].Or(0.0f);
      drift.castsShadow = false;
      drift.drawDistance = kSeenFrom;
    }
    if (variants.size() > 1) place.Add<game::RandomObjenable>().objenables = variants;
  }
}

}  // namespace content
