#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace character {

/// Shows the casts of the climbing abilities as wire shapes, each for its duration and at least once.
/// Shapes are kept only while there is a `drawLine` to draw them with.
class CastDebug : public engine::Component {
 public:
  std::function<void(engine::Vec3 from, engine::Vec3 to, engine::Color color)> drawLine;

  void DrawSphere(engine::Vec3 center, float radius, engine::Color color, float duration = 0);
  /// `p1` and `p2` are the centres of the bottom and the top sphere.
  void DrawCapsule(engine::Vec3 p1, engine::Vec3 p2, float radius, engine::Color color, float duration = 0);
  /// Labels are accepted, but lines cannot show them.
  void DrawLabel(std::string_view /*text*/, engine::Vec3 /*position*/, engine::Color /*color*/,
                 float /*duration*/ = 0) {}

 protected:
  void OnAfterFrame() override;

 private:
  struct Sphere {
    engine::Vec3 center;
    float radius;
    engine::Color color;
    float remainingTime;
  };

  struct Capsule {
    engine::Vec3 bot;
    engine::Vec3 top;
    float radius;
    engine::Color color;
    float remainingTime;
  };

  void DrawWireSphere(engine::Vec3 center, float radius, engine::Color color) const;
  void DrawWireCapsule(const Capsule& capsule) const;

  std::vector<Sphere> sphereGizmosQueue;
  std::vector<Capsule> capsuleGizmosQueue;
};

}  // namespace character
