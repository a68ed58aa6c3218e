#include "content/world/skies.h"

namespace content {
namespace {

using engine::Environment;
using engine::Lerp;

// How far from a border the camera is, when the next sky begins to show and when it has taken over.
constexpr float kBlendBefore = 30;
constexpr float kBlendAfter = 10;
constexpr float kBlendSteps = 48;  ///< The sky is built anew at every step.

struct Border {
  float z;
  Environment beyond;
};

Environment Blend(Environment sky, const Environment& next, float share) {
  sky.zenith = Lerp(sky.zenith, next.zenith, share);
  sky.horizon = Lerp(sky.horizon, next.horizon, share);
  sky.cloudColor = Lerp(sky.cloudColor, next.cloudColor, share);
  sky.starlight = Lerp(sky.starlight, next.starlight, share);
  sky.sunlight = Lerp(sky.sunlight, next.sunlight, share);
  sky.skyLight = Lerp(sky.skyLight, next.skyLight, share);
  sky.groundLight = Lerp(sky.groundLight, next.groundLight, share);
  sky.fogStart = Lerp(sky.fogStart, next.fogStart, share);
  return sky;
}

}  // namespace

void AddSkies(engine::Camera& camera, const CoursePlan& plan, const Looks& looks) {
  std::vector<Border> borders;
  for (const CoursePlan::Zone& zone : plan.zones) borders.push_back({zone.span.from, looks.zones.at(zone.rarity).sky});

  camera.environmentAt = [borders, home = looks.home.sky](engine::Vec3 eye) {
    Environment sky = home;
    for (const Border& border : borders) {
      const float share = engine::InverseLerp(-kBlendBefore, kBlendAfter, border.z - eye.z);
      sky = Blend(sky, border.beyond, std::round(share * kBlendSteps) / kBlendSteps);
    }
    return sky;
  };
}

}  // namespace content
