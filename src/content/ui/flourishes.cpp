/*
 * Adds movement and ornament to panels: swaying, turning rays, rolling water, coins and badges.
 * Sway, rays and water run on one private effect, which feeds a share from 0 to 1 to a function
 * that places or turns an element. Repeating patterns move by just one step of the pattern and
 * then jump back, which cannot be seen because every part lands where its neighbour was. Effects
 * that work from a resting position read it once, so an element has to be placed before it is set
 * in motion.
 */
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
  // A restarting loop runs at constant speed, as easing would make it falter at each jump. One
  // that goes back and forth slows down at its turning points instead.
  void Begin() override {
    const Ease ease = mode_ == LoopMode::Restart ? Ease::Linear : Ease::InOutSine;
    engine::StartTween(*this).Step(seconds_, apply_, ease).Loops(engine::kForever, mode_);
  }

  float seconds_;
  LoopMode mode_;
  std::function<void(float)> apply_;
};

constexpr float kCrestDisc = 1.3f;    ///< A crest is the top of a disc that is this many waves wide.
constexpr float kCrestShown = 0.26f;  ///< Of the disc's height; the rest would only be painted over.

// Lays overlapping discs in a row and rolls it sideways. A crest of 100 gives discs of 130 with a
// gap of -30, so they start 100 apart. Their centres lie half a disc below `height`, which the
// tops therefore just touch.
void AddCrests(SceneObject& surf, const SurfOptions& options) {
  const float disc = options.crest * kCrestDisc;
  SceneObject& row =
      PinCentre(Row(surf, {.gap = options.crest - disc}), anchor::kBottom, {0, options.height - disc / 2});
  // For a width of 600 and crests of 100 this makes 9 discs, 930 units across. Centred, they reach
  // 465 to each side, and still 365 on the left after rolling by 100, where 300 are needed.
  const int count = static_cast<int>(options.width / options.crest) + 3;
  for (int i = 0; i < count; ++i) {
    auto& crest = Box(row, "Crest", {.color = options.color, .radius = kPill}, Placement::Flowing(Vec2(disc)));
    // Of a disc of 130 the top 33.8 units are shown. Neighbours cross about 23.5 below the top, so
    // the cut lies under the troughs and leaves no holes.
    crest.fill = {kCrestShown, engine::FillMode::FromTop};
  }
  row.Add<Loop>(
      options.seconds, LoopMode::Restart,
      [&rect = engine::UiRect::Of(row), step = options.crest](float share) { rect.position.x = step * share; });
}

}  // namespace

void Pulse(SceneObject& element, float largest, float seconds) {
  auto& zoom = element.Add<widgets::ZoomButton>();
  zoom.btnTransform = element;
  zoom.maxSize = largest;
  zoom.duration = seconds;
}

// The resting position is taken now, so pin the element first; a later change of its position is
// overwritten by the next step.
void Sway(SceneObject& element, Vec2 travel, float seconds) {
  engine::UiRect& rect = engine::UiRect::Of(element);
  element.Add<Loop>(seconds, LoopMode::BackAndForth,
                    [&rect, travel, rest = rect.position](float share) { rect.position = rest + travel * share; });
}

void Tilt(SceneObject& element, float degrees) {
  element.SetLocalRotation(engine::RotationAbout(engine::kForward, degrees));
}

SceneObject& Sunburst(SceneObject& parent, float size, engine::Color color) {
  constexpr int kRays = 10;
  constexpr float kStepDegrees = 360.0f / kRays;
  constexpr float kStepSeconds = 2.5f;
  // A ray is the icon of a triangle, made slim and turned about its tip.
  constexpr Vec2 kTip{0.5f, 0.92f};
  constexpr float kTriangleHeight = 0.8f;
  constexpr engine::Vec3 kSlim{0.3f, 1, 1};

  SceneObject& burst = AddElement(parent, "Sunburst", Placement::Centred(anchor::kCentre, Vec2(0), Vec2(size)));
  for (int i = 0; i < kRays; ++i) {
    // The triangle fills 0.8 of its icon's height. For a size of 400 the icon is 250 high, which
    // gives a ray of 200, the radius.
    engine::UiImage& ray = Portrait(burst, size / 2 / kTriangleHeight, engine::Picture::Icon("triangle"));
    ray.tint = color;
    // Has to follow `PinCentre`, which sets the pivot to the centre. With the pivot at the tip,
    // all rays meet in the middle and turn about it.
    engine::UiRect::Of(PinCentre(ray, anchor::kCentre).Object()).pivot = kTip;
    ray.Object().SetLocalScale(kSlim);
    Tilt(ray.Object(), kStepDegrees * static_cast<float>(i));
  }
  // One step is 36 degrees, the angle between two rays; a whole turn takes 25 seconds.
  burst.Add<Loop>(kStepSeconds, LoopMode::Restart, [&burst](float share) { Tilt(burst, -kStepDegrees * share); });
  return burst;
}

SceneObject& PointingHand(SceneObject& parent, Vec2 point, Vec2 offset) {
  SceneObject& hand = Named(PinCentre(Icon(parent, "cursor-pointer", 92), point, offset), "Hand").Object();
  Tilt(hand, -65);
  Sway(hand, {-22, -10}, 0.4f);
  return hand;
}

// The count must not exceed 5, or `at` throws; 0 gives an empty pile. Coins are added from last to
// first, so that the first is drawn on top. The element is only 1.2 coins wide, and outer coins
// reach beyond it.
SceneObject& CoinPile(SceneObject& parent, int count, float coinSize) {
  // In coins from the middle; the first lies on top.
  constexpr std::array<Vec2, 5> kSpots{{{0, -0.1f}, {-0.45f, 0.05f}, {0.45f, 0.05f}, {-0.22f, 0.45f}, {0.25f, 0.5f}}};
  SceneObject& pile = AddElement(parent, "Coins", Placement::Flowing(Vec2(coinSize * 1.2f)));
  // Two coins would lie at 0 and -0.45; the shift moves them to 0.22 and -0.23, about the middle.
  const float shift = count == 2 ? 0.22f : 0;
  for (int i = count - 1; i >= 0; --i)
    PinCentre(Coin(pile, coinSize), anchor::kCentre, (kSpots.at(i) + Vec2(shift, 0)) * coinSize);
  return pile;
}

SceneObject& Surf(SceneObject& parent, const SurfOptions& options) {
  SceneObject& surf = AddElement(parent, "Surf");
  engine::UiRect::Of(surf).clipsChildren = true;

  // The foam is the same water in white, a little higher and drawn first, so a thin white edge
  // shows above the coloured crests. It keeps the same speed, or the edge would drift.
  SurfOptions foam = options;
  foam.color = engine::kWhite;
  foam.height += options.crest / 14;
  AddCrests(surf, foam);
  AddCrests(surf, options);

  // Fills up the water below the cut discs. For a height of 200 and crests of 100 that is 200 -
  // 33.8 + 1 = 167.2; the extra unit covers the seam.
  const float depth = options.height - options.crest * kCrestDisc * kCrestShown + 1;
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
  // The rays are clipped by a window of their own, so that what is added to the showcase may stick
  // out of it.
  SceneObject& window = AddElement(showcase, "Window");
  engine::UiRect::Of(window).clipsChildren = true;
  // The diagonal as the size makes the rays reach the corners: a panel of 300 by 400 gets 500, and
  // so rays of 250.
  Sunburst(window, glm::length(size), engine::kWhite.WithAlpha(0.16f));
  return showcase;
}

}  // namespace content::ui
