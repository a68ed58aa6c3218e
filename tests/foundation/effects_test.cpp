/*
 * Plays an effect in two rounds and counts the particle effects still running under the
 * MasterEffect object, to see that finished copies are used again.
 */
#include "foundation/effects/master_effect.h"
#include "support/test_engine.h"

namespace foundation {
namespace {

using MasterEffectTest = support::EngineTest;

TEST_F(MasterEffectTest, AnEffectComesBackOnceItHasDiedOutAndIsUsedAgain) {
  const engine::Prefab sparks("Sparks", [](engine::SceneObject& root) {
    // Equal bounds give the particles a life of exactly one second: still there after 0.9, gone
    // after 1.1.
    root.Add<engine::ParticleEffect>(engine::ParticleStyle{.lifetime = {1, 1}});
  });
  auto& master = support::Make<MasterEffect>([&](auto& made) {
    made.effects = {{EffectType::DanceExplosion, sparks, 1}};
  });
  const auto playing = [&] { return master.Object().GetAllInChildren<engine::ParticleEffect>(); };
  EXPECT_EQ(playing().size(), 0u);

  for (int round = 0; round < 2; ++round) {
    master.PlayEffect(EffectType::DanceExplosion, {1, 2, 3});
    master.PlayEffect(EffectType::DanceExplosion, {1, 2, 3});
    Run(0.9f);
    ASSERT_EQ(playing().size(), 2u);
    EXPECT_EQ(playing()[0]->Object().Position(), engine::Vec3(1, 2, 3));
    Run(0.2f);
    EXPECT_EQ(playing().size(), 0u);
  }
  // Four calls made just two copies. They stay as children when they have died out, but playing()
  // no longer finds them.
  EXPECT_EQ(master.Object().Children().size(), 2u);

  master.PlayEffect(EffectType::LightningExplode, engine::kZero);
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre("Effect LightningExplode not found!"));
}

}  // namespace
}  // namespace foundation
