/*
 * Gives tests a figure that climbs and does acrobatics, with helpers that place it, wait for an
 * ability or an animation, and check that an interrupted move gives the body back. That check
 * rests on an extra ability which a flag switches on and off.
 */
#pragma once

#include "character/climbing/climb_ability.h"
#include "content/climbing.h"
#include "support/steered_figure.h"

namespace support {

/// A figure with every move, facing +z at the origin.
class ClimberTest : public SteeredFigureTest {
 protected:
  /// Takes over at once when it is told to, as a wave's hit does.
  class Interruption : public character::AbstractAbility {
   public:
    // Read both to start and to go on, so clearing it ends the ability and also keeps it from
    // starting again.
    bool wanted = false;

    bool ReadyToRun() override { return wanted; }
    void UpdateAbility() override {
      if (!wanted) StopAbility();
    }

   protected:
    void OnStartAbility() override { _animator->Play("Hit"); }
  };

  ClimberTest() {
    Spawn([](engine::SceneObject& root) {
      content::AddClimbing(root);
      content::AddAcrobatics(root);
      content::AddAbility<Interruption>(root, content::priority::kHit);
    });
  }

  static engine::BoxCollider& AddClimbable(engine::Vec3 min, engine::Vec3 max) {
    return AddBox(min, max, engine::ColliderRole::Solid, content::layers::kLedge);
  }

  void PutAt(engine::Vec3 position, float yaw = 0) {
    // Stopped first, so that no earlier movement carries the figure away from its new place.
    Part<character::IMover>().StopMovement();
    Part<character::IMover>().SetPosition(position);
    figure->SetRotation(engine::YawRotation(yaw));
  }

  template <class Ability>
  [[nodiscard]] bool Begins() {
    // False if the ability has not begun within the limit, so the caller has to check the answer.
    return RunUntil([&] { return Doing<Ability>(); }, 3);
  }
  template <class Ability>
  [[nodiscard]] bool Ends() {
    return RunUntil([&] { return !Doing<Ability>(); });
  }
  [[nodiscard]] bool Plays(engine::AnimationId state) {
    return RunUntil([&] { return Part<engine::Animator>().CurrentState().Is(state); }, 3);
  }

  engine::Vec3 At(engine::Bone bone) const { return Part<engine::Animator>().GetBone(bone)->Position(); }

  /// With root motion left on, the mover would not follow its velocity.
  void ExpectBodyReleased() {
    auto& mover = Part<character::Mover>();
    EXPECT_TRUE(mover.UseGravity);
    EXPECT_TRUE(Part<engine::CharacterCollider>().Enabled());

    // The interruption is held during the measurement, so that no other move takes the figure
    // over.
    Part<Interruption>().wanted = true;
    PutAt({-50, 20, -50});
    mover.SetVelocity(engine::kRight);
    EXPECT_NEAR(MeasureVelocity(0.2f).x, 1, 0.01f);
    Part<Interruption>().wanted = false;
    // The ability needs a frame to see the cleared flag and stop.
    Step();
  }

  void ExpectInterruptible() {
    Part<Interruption>().wanted = true;
    Step();
    ExpectBodyReleased();
  }
};

}  // namespace support
