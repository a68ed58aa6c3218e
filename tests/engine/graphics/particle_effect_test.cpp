/*
 * Plays a particle effect in front of a camera and counts what the frame builder would draw.
 * Pausing, stopping, disabling and deactivating are told apart by which particles remain
 * afterwards.
 */
#include "engine/graphics/particle_effect.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/frame_builder.h"
#include "support/test_engine.h"

namespace engine {
namespace {

class ParticleEffectTest : public support::EngineTest {
 protected:
  ParticleEffectTest() { CreateObject("Camera", {0, 0, -10}).Add<Camera>(); }

  // Each particle is drawn as a quad, so four vertices make one.
  size_t Shown() { return builder.Build().flats.Vertices().size() / 4; }

  FrameBuilder builder;
  // Every particle lives exactly one second, which makes the counts below predictable.
  ParticleEffect& effect = CreateObject("Effect").Add<ParticleEffect>(ParticleStyle{.count = 20, .lifetime = {1, 1}});
};

TEST_F(ParticleEffectTest, ABurstLivesForItsLifetimeNotCountingAPause) {
  EXPECT_FALSE(effect.IsAlive());
  effect.Play();
  Run(0.5f);
  effect.Pause();
  const Vec3 frozen = builder.Build().flats.Vertices().at(0).position;
  Run(3);
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_EQ(builder.Build().flats.Vertices().at(0).position, frozen);

  effect.Play();
  // The particles are now 0.9 seconds old, as the pause did not count; the next run takes them
  // past 1.
  Run(0.4f);
  EXPECT_EQ(Shown(), 20u);
  Run(0.2f);
  EXPECT_FALSE(effect.IsAlive());
  EXPECT_EQ(Shown(), 0u);
}

TEST_F(ParticleEffectTest, ALoopKeepsASteadyNumberAndThinsOutOnceStopped) {
  effect.style.loop = true;
  effect.style.duration = 0.5f;
  effect.Play();
  Run(30);
  // 20 particles every half second, each living for one second, keep about 40 in the air.
  EXPECT_NEAR(Shown(), 40, 1);

  effect.Stop();
  Run(0.5f);
  // Half a second after the stop, only those from the last half of their lifetime's span are left.
  EXPECT_NEAR(Shown(), 20, 1);
  Run(0.6f);
  EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleEffectTest, DisablingHidesItAndDeactivatingClearsIt) {
  effect.Play();
  Step(5);
  effect.SetEnabled(false);
  EXPECT_EQ(Shown(), 0u);
  effect.SetEnabled(true);
  EXPECT_EQ(Shown(), 20u);

  // Unlike disabling, which only hides the particles, switching the object off discards them.
  effect.Object().SetActive(false);
  effect.Object().SetActive(true);
  EXPECT_FALSE(effect.IsAlive());
}

}  // namespace
}  // namespace engine
