#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/picture.h"
#include "engine/graphics/renderer.h"

namespace engine {

/// What an effect's particles are like. Each `Vec2` is a range that every particle draws its own value from.
struct ParticleStyle {
  enum class Shape { Disc, Puff, Square };

  int count = 20;      ///< Emitted evenly over `duration`.
  float duration = 0;  ///< Seconds; 0 is one burst.
  bool loop = false;   ///< Needs a duration.
  Vec2 lifetime{0.6f, 1};

  Vec3 area{0};  ///< The size of the box about the object in which they are born.
  Vec3 direction = kUp;
  float spread = 1;  ///< From all along `direction` (0) to every way (1).
  Vec2 speed{1, 3};
  float drag = 0;     ///< The rate at which they lose speed, a second.
  float gravity = 0;  ///< Negative makes them rise.

  Shape shape = Shape::Disc;
  Picture picture{};  ///< Shown in place of the shape.
  Vec2 size{0.2f, 0.4f};
  float endScale = 0.3f;  ///< Their size at death, as a share of that at birth.
  float spin = 0;         ///< Up to so many degrees a second, either way.
  Gradient colors{};      ///< Each takes one colour from along it, and fades out as it dies.
};

/// Particles that move with their object. Each is worked out from its age when it is drawn, so an effect that nobody
/// sees costs nothing. Disabling the component only hides them; deactivating the object clears them.
class ParticleEffect : public Renderer {
 public:
  ParticleStyle style;
  bool playOnEnable = false;

  explicit ParticleEffect(ParticleStyle particles = {}) : style(std::move(particles)) {}

  /// Goes on after a pause; otherwise starts afresh, unless it is still emitting.
  void Play();
  /// Freezes the particles where they are.
  void Pause();
  /// Emits no more; those in the air live on.
  void Stop();
  void Clear() { startTime_.reset(); }

  /// Still emitting, or some particles are left.
  bool IsAlive() const;
  bool IsPlaying() const { return IsAlive() && !pausedAt_; }

  Bounds WorldBounds() const override;
  void Submit(FrameBuilder& frame) override;
  void Paint(DrawList& list, const FrameBuilder& frame) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Seconds of game time for which it has played.
  double Elapsed() const;
  void PaintParticle(DrawList& list, Quat facing, int64_t number, float age) const;

  std::optional<double> startTime_;
  std::optional<double> pausedAt_;
  double emissionEnd_ = 0;  ///< On the clock of `Elapsed`.
  uint32_t plays_ = 0;      ///< Makes each play look different.
};

}  // namespace engine
