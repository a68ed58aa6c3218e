/*
 * Runs the real map and checks its scenery against the data assets and the player's position: sky
 * colours, distance culling and pooled effects. Time must pass after a teleport or an effect call
 * before the outcome is read.
 */
#include "art/performance/distance_culling.h"
#include "character/movers/mover.h"
#include "content/world/course_plan.h"
#include "content/world/looks.h"
#include "engine/core/assets.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "foundation/effects/master_effect.h"
#include "support/game_test.h"

namespace content {
namespace {

using foundation::EffectType;

using WorldLooks = support::GameTest;

TEST_F(WorldLooks, EveryZoneLiesUnderItsOwnSky) {
  Play();
  const Looks looks(engine::ReadAsset("looks.json"));
  for (const CoursePlan::Zone& zone : CoursePlan(engine::ReadAsset("map.json")).zones) {
    // The sky is sampled at 15 less than the start of the zone's span.
    const engine::Color seen = engine::Camera::Main()->environmentAt(engine::kForward * (zone.span.from - 15)).zenith;
    const engine::Color off = seen - looks.zones.at(zone.rarity).sky.zenith;
    EXPECT_LT(std::hypot(off.r, off.g, off.b), 0.01f) << catalog::NameOf(zone.rarity);
  }
}

TEST_F(WorldLooks, ShopSignsAndMotesRestWhileThePlayerIsFarAway) {
  Play();
  const engine::Scene& scene = engine::CurrentScene();
  const engine::SceneObject& sign = *scene.Find<art::ObjDistanceCulling>()->target;
  // Relies on the last emitter found being far from where the player starts.
  const engine::SceneObject& farthest = scene.FindAll<art::ParticleCulling>().back()->Object();
  const auto& motes = *farthest.Get<engine::ParticleEffect>();
  Run(1);
  EXPECT_TRUE(sign.Active());
  EXPECT_FALSE(motes.IsPlaying());

  // Flat drops the height, which puts the player on the ground beneath the motes.
  Player().Get<character::Mover>()->SetPosition(engine::Flat(farthest.Position()));
  Run(1);
  EXPECT_FALSE(sign.Active());
  EXPECT_TRUE(motes.IsPlaying());
}

TEST_F(WorldLooks, BothPooledEffectsPlayAndGoBack) {
  Play();
  for (const EffectType type : {EffectType::LightningExplode, EffectType::DanceExplosion}) {
    foundation::MasterEffect::Global->PlayEffect(type, engine::kZero);
  }
  // Counts the effects still out of the pool: two after the first step, then none within 3
  // seconds.
  const auto playing = [] { return engine::CurrentScene().FindAll<foundation::EffectAutoReturn>().size(); };
  Step();
  EXPECT_EQ(playing(), 2u);
  EXPECT_TRUE(RunUntil([&] { return playing() == 0; }, 3));
}

}  // namespace
}  // namespace content
