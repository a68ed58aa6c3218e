/*
 * Hurts, heals and kills a figure that has health and a ragdoll, and checks the announced events,
 * the remaining points and the fallen body.
 */
#include "character/components/health.h"

#include "character/components/level_triggers.h"
#include "content/ragdoll_bones.h"
#include "support/steered_figure.h"

namespace character {
namespace {

class Wounds : public support::SteeredFigureTest {
 protected:
  Wounds() {
    Spawn([](engine::SceneObject& root) {
      root.Add<Health>();
      content::AddRagdoll(root);
    });
  }

  static DamageTrigger& AddHazard() {
    return support::AddBox(-engine::kOne, engine::kOne, engine::ColliderRole::Trigger).Object().Add<DamageTrigger>();
  }
};

TEST_F(Wounds, DeathIsAnnouncedBeforeTheChangeAndHealingStopsAtTheMaximum) {
  Health& health = Part<Health>();
  std::string events;
  health.OnDead.Add(&health, [&] { events += "dead "; });
  health.OnCharacterDeath.Add(&health, [&] { events += "death "; });
  health.OnHealthChanged.Add(&health, [&] { events += fmt::format("{} ", health.CurrentHP()); });

  health.Damage(30);
  health.RestoreHealth(50);
  health.Damage(200);
  // The figure starts with 100 points. Healing 70 by 50 stops at 100, and damage of 200 ends at 0
  // and not below, with both death events ahead of the last change.
  EXPECT_EQ(events, "70 100 dead death 0 ");
}

TEST_F(Wounds, AHazardHurtsOnceUnlessItIsOffOrSparesTheTag) {
  AddHazard();
  AddHazard().SetEnabled(false);
  AddHazard().ignoreTag = "Player";
  // The figure stands in all three hazards for a whole second, yet loses 50 points a single time.
  Run(1);
  EXPECT_EQ(Part<Health>().CurrentHP(), 50);
}

TEST_F(Wounds, TheDeadFallToTheFloorInOnePiece) {
  const auto at = [&](const char* bone) { return figure->Find(bone)->Position(); };
  EXPECT_GT(at("head").y, 1.3f);
  Part<Health>().Damage(100);
  Run(2.5f);

  for (const char* bone : {"head", "hips", "handL", "handR", "footL", "footR"}) {
    EXPECT_THAT(at(bone).y, testing::AllOf(testing::Gt(0), testing::Lt(0.5f))) << bone;
  }
  // The distance between neighbouring joints must survive the fall, otherwise the limbs would have
  // been pulled apart.
  EXPECT_NEAR(glm::distance(at("upperLegL"), at("lowerLegL")), 0.38f, 0.03f);
  EXPECT_NEAR(glm::distance(at("chest"), at("head")), 0.25f, 0.03f);
}

}  // namespace
}  // namespace character
