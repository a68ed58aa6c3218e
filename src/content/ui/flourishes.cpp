#include "content/ui/flourishes.h"

#include "widgets/effects/endless_effects.h"

namespace content::ui {
namespace {

using engine::Ease;
using engine::LoopMode;

/// Passes progress from 0 to 1 to a function, over and over.
class Loop : public widgets::EndlessEffect {
 public:
  Loop(float seconds, LoopMode mode, std::function<void(float)> apply)
      : seconds_(seconds), mode_(mode), apply_(std::move(apply)) {}

 private:
  void Begin() override {
    const Ease ease = mode_ == LoopMode::Restart ? Ease::Linear : Ease::InOutSine;
    engine::StartTween(*this).Step(seconds_, apply_, ease).Loops(engine::kForever, mode_);
  }

  float seconds_;
  LoopMode mode_;
  std::function<void(float)> apply_;
};

}  // namespace

void Pulse(SceneObject& element, float largest, float seconds) {
  auto& zoom = element.Add<widgets::ZoomButton>();
  zoom.btnTransform = element;
  zoom.maxSize = largest;
  zoom.duration = seconds;
}

void Sway(SceneObject& element, Vec2 travel, float seconds) {
  engine::UiRect& rect = engine::UiRect::Of(element);
  element.Add<Loop>(seconds, LoopMode::BackAndForth,
                    [&rect, travel, rest = rect.position](float share) { rect.position = rest + travel * share; });
}

void Tilt(SceneObject& element, float degrees) {
  element.SetLocalRotation(engine::RotationAbout(engine::kForward, degrees));
}

SceneObject& Sunburst(SceneObject& parent, float size, engine::Color color) {
  constexpr int kBeams = 6;
  constexpr float kStepDegrees = 180.0f / kBeams;
  constexpr float kStepSeconds = 2;
  const Vec2 beamSize{size, size / 11};

  SceneObject& burst = AddElement(parent, "Sunburst", Placement::Centred(anchor::kCentre, Vec2(0), Vec2(size)));
  for (int i = 0; i < kBeams; ++i) {
    auto& beam = Box(burst, "Beam", {.color = color, .radius = kPill}, Placement::Flowing(beamSize));
    Tilt(beam.Object(), kStepDegrees * static_cast<float>(i));
  }
  burst.Add<Loop>(kStepSeconds, LoopMode::Restart, [&burst](float share) { Tilt(burst, -kStepDegrees * share); });
  return burst;
}

SceneObject& PointingHand(SceneObject& parent, Vec2 point, Vec2 offset) {
  SceneObject& hand = Named(PinCentre(Icon(parent, "cursor-pointer", 92), point, offset), "Hand").Object();
  Tilt(hand, 35);
  Sway(hand, {14, -18}, 0.4f);
  return hand;
}

SceneObject& Surf(SceneObject& parent, const SurfOptions& options) {
  constexpr float kOverlap = 0.3f;
  const engine::BoxStyle foamy{.color = engine::kWhite, .radius = kPill};
  const engine::BoxStyle wet{.color = options.color, .radius = kPill};
  const Vec2 waveSize(options.crest * (1 + kOverlap));

  SceneObject& surf = AddElement(parent, "Surf");
  engine::UiRect::Of(surf).clipsChildren = true;
  const auto addCrests = [&](const engine::BoxStyle& style, float lift) {
    SceneObject& row = Row(surf, {.gap = options.crest - waveSize.x});
    engine::UiRect& rect =
        engine::UiRect::Of(PinCentre(row, anchor::kBottom, {0, options.height + lift - waveSize.y / 2}));
    for (int i = 0; i < static_cast<int>(options.width / options.crest) + 3; ++i)
      Box(row, "Crest", style, Placement::Flowing(waveSize));
    row.Add<Loop>(options.seconds, LoopMode::Restart,
                  [&rect, step = options.crest](float share) { rect.position.x = step * share; });
  };
  addCrests(foamy, options.crest / 14);
  addCrests(wet, 0);

  const float depth = options.height - waveSize.y / 2;
  Box(surf, "Deep", {.color = options.color},
      {.anchorMax = anchor::kBottomRight, .pivot = anchor::kBottom, .size = {0, depth}});
  return surf;
}

SceneObject& Badge(SceneObject& parent, std::string icon, float size, Tone tone) {
  constexpr float kIconShare = 0.64f;
  SceneObject& badge = AddElement(parent, "Badge", Placement::Flowing(Vec2(size)));
  Slab(badge, tone, kPill);
  Icon(badge, std::move(icon), size * kIconShare);
  return badge;
}

SceneObject& Showcase(SceneObject& parent, Vec2 size, Tone tone) {
  constexpr float kRadius = 18;
  const Theme::Surface& surface = CurrentTheme().Of(tone);
  const engine::BoxStyle style{.color = surface.bottom, .bottomColor = surface.top, .radius = kRadius};
  SceneObject& showcase = Box(parent, "Showcase", style, Placement::Flowing(size)).Object();
  SceneObject& window = AddElement(showcase, "Window");
  engine::UiRect::Of(window).clipsChildren = true;
  Sunburst(window, size.y * 1.3f, engine::kWhite.WithAlpha(0.16f));
  return showcase;
}

}  // namespace content::ui
