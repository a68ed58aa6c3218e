/*
 * Draws particles without storing any: the clock and the style give the numbers of those that may
 * be alive, and a random stream seeded by play and number rebuilds each one. Playing, pausing and
 * stopping therefore only move a few times about. `Elapsed` needs a start time, so its callers
 * check for one or run only while the effect is alive.
 */
#include "engine/graphics/particle_effect.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/frame_builder.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Shares of a particle's life.
constexpr float kGrowIn = 0.1f;
constexpr float kFadeOut = 0.35f;

BoxStyle LookOf(ParticleStyle::Shape shape, const Color& color, float size) {
  constexpr float kSquareRounding = 0.15f;
  constexpr float kPuffSoftness = 0.35f;
  return {.color = color,
          .radius = size * (shape == ParticleStyle::Shape::Square ? kSquareRounding : 1),
          .softness = shape == ParticleStyle::Shape::Puff ? size * kPuffSoftness : 0};
}

}  // namespace

void ParticleEffect::Play() {
  // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at 15, it
  // now counts from 13 and still has 2 seconds behind it.
  if (IsAlive() && pausedAt_) {
    *startTime_ += Time().now - *pausedAt_;
  } else if (!IsAlive() || Elapsed() >= emissionEnd_) {
    startTime_ = Time().now;
    emissionEnd_ = style.loop && style.duration > 0 ? kInfinity : style.duration;
    ++plays_;
  }
  pausedAt_.reset();
}

void ParticleEffect::Pause() {
  if (IsPlaying()) pausedAt_ = Time().now;
}

void ParticleEffect::Stop() {
  // The minimum keeps a late stop from lengthening an emission that is already over.
  if (startTime_) emissionEnd_ = std::min(emissionEnd_, Elapsed());
}

bool ParticleEffect::IsAlive() const { return startTime_ && Elapsed() < emissionEnd_ + style.lifetime.y; }

double ParticleEffect::Elapsed() const { return pausedAt_.value_or(Time().now) - *startTime_; }

void ParticleEffect::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
  if (!Object().ActiveInScene()) Clear();
}

Bounds ParticleEffect::WorldBounds() const {
  const float life = style.lifetime.y;
  // The farthest any particle can get: top speed for the longest life, the whole fall and its
  // largest size. Drag is ignored, as it only shortens the way.
  const float reach =
      style.speed.y * life + std::abs(style.gravity) * life * life / 2 + style.size.y * std::max(style.endScale, 1.0f);
  return Bounds::Around(kZero, style.area + 2 * reach).Transformed(Object().Matrix());
}

void ParticleEffect::Submit(FrameBuilder& frame) {
  if (Live() && IsAlive() && style.count > 0) frame.AddFlat(*this);
}

void ParticleEffect::Paint(DrawList& list, const FrameBuilder& frame) const {
  const double elapsed = Elapsed();
  const double interval = static_cast<double>(style.duration) / style.count;
  int64_t first = 0;
  int64_t end = style.count;
  if (interval > 0) {
    // With 4 particles over 2 looping seconds and lives of up to 1, at 3.25 seconds this gives
    // numbers 4 to 6, born at 2, 2.5 and 3. Number 4 is already too old and is dropped when
    // painted.
    first = static_cast<int64_t>(std::max(elapsed - style.lifetime.y, 0.0) / interval);
    end = static_cast<int64_t>(std::ceil(std::min(elapsed, emissionEnd_) / interval));
  }
  for (int64_t number = first; number < end; ++number) {
    PaintParticle(list, frame.Eye().rotation, number,
                  static_cast<float>(elapsed - static_cast<double>(number) * interval));
  }
}

void ParticleEffect::PaintParticle(DrawList& list, Quat facing, int64_t number, float age) const {
  // The same seed in every frame keeps a particle's values steady, so the order of the draws below
  // matters.
  RandomNumbers random(uint64_t{plays_} << 32 | static_cast<uint32_t>(number));
  const float life = age / random.Float(style.lifetime.x, style.lifetime.y);
  // Written this way round, it also drops the NaN of a zero age over a zero lifetime.
  if (!(life < 1)) return;

  const Vec3 birthplace =
      style.area * Vec3{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
  const Vec3 heading = Normalized(Lerp(Normalized(style.direction), Normalized(random.InUnitBall()), style.spread));
  // Speed decays exponentially, so with a drag of 2 the flight never exceeds half a second's worth
  // of the starting speed.
  const float travelTime = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
  const Vec3 flight = heading * random.Float(style.speed.x, style.speed.y) * travelTime;
  const Vec3 position = Object().PointToWorld(birthplace + flight) + kDown * (style.gravity * age * age / 2);

  Mat4 transform = glm::mat4_cast(facing * RotationAbout(kForward, style.spin * random.Float(-1, 1) * (age + 1)));
  transform[3] = Vec4{position, 1};
  list.SetTransform(transform);

  const float size =
      random.Float(style.size.x, style.size.y) * Lerp(1.0f, style.endScale, life) * Clamp01(life / kGrowIn);
  const Color color = style.colors.Evaluate(random.Float()) * kWhite.WithAlpha(Clamp01((1 - life) / kFadeOut));
  const Rect square{Vec2{-size / 2}, Vec2{size / 2}};
  if (style.picture) {
    list.DrawPicture(square, style.picture, color);
  } else {
    list.DrawBox(square, LookOf(style.shape, color, size));
  }
}

}  // namespace engine
