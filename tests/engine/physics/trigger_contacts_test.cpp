/*
 * Moves a character and trigger boxes about and compares the entry and exit marks that the Witness
 * components on both sides collect. The fixture creates the walker at the origin, then a floor,
 * and takes one step before a test begins. Callbacks come from Step, so each test moves first and
 * steps afterwards.
 */
#include "engine/physics/character_collider.h"
#include "engine/physics/physics.h"
#include "support/solids.h"
#include "support/test_engine.h"

namespace engine {
namespace {

/// Writes down entries as '+' and exits as '-'.
struct Witness : Component {
  void OnTriggerEnter(Collider&) override { seen += '+'; }
  void OnTriggerExit(Collider&) override { seen += '-'; }
  void OnTriggerStay(Collider&) override { ++stays; }

  std::string seen;
  int stays = 0;
};

class TriggerVolumes : public support::EngineTest {
 protected:
  TriggerVolumes() {
    support::AddFloor();
    Step();
  }

  static Witness& AddVolume(float fromZ, float toZ) {
    // The box is wide and high enough that a walker at x = 0 meets it by its z range alone.
    return support::AddBox({-5, -1, fromZ}, {5, 3, toZ}, ColliderRole::Trigger).Object().Add<Witness>();
  }

  CharacterCollider& body = CreateObject("Walker").Add<CharacterCollider>(1.8f, 0.3f);
  Witness& walker = body.Object().Add<Witness>();
};

TEST_F(TriggerVolumes, TellBothSidesOnceAndNeverInsideAMove) {
  Witness& volume = AddVolume(2, 4);
  body.Move(kForward * 3.0f);
  EXPECT_EQ(volume.seen, "");
  Step(3);
  // Three stays in three steps: the step that reports the entry reports a stay too.
  EXPECT_EQ(volume.stays, 3);

  // Switching the collider off and on between two steps leaves no mark of its own.
  body.SetEnabled(false);
  body.SetEnabled(true);
  Step();
  body.Move(kForward * 3.0f);
  Step();
  EXPECT_EQ(volume.seen, "+-");
  EXPECT_EQ(walker.seen, "+-");
}

TEST_F(TriggerVolumes, FireAroundAStandingCharacterAndForgetItWhenSwitchedOff) {
  Witness& volume = AddVolume(-1, 1);
  Step();
  volume.Object().SetActive(false);
  Step();
  volume.Object().SetActive(true);
  Step();
  volume.Object().SetActive(false);
  volume.Object().SetActive(true);
  Step();
  // The last "-+" comes from switching the volume off and on within one frame.
  EXPECT_EQ(walker.seen, "+-+-+");

  volume.Object().Destroy();
  Step(2);
}

TEST_F(TriggerVolumes, CatchAFastCharacterButNotATeleport) {
  Witness& volume = AddVolume(2, 2.05f);
  // The move starts and ends nearly 2 away from the thin volume, so the path itself has to be
  // checked.
  body.Move(kForward * 4.0f);
  Step(2);
  EXPECT_EQ(volume.seen, "+-");

  body.Object().SetPosition(kForward);
  // A move right after the teleport must not be swept from the old place at z = 4, which lies
  // beyond the volume.
  body.Move(kDown);
  Step(2);
  EXPECT_EQ(volume.seen, "+-");
}

TEST_F(TriggerVolumes, MeetOtherTriggersOnlyByMoving) {
  Witness& resting = AddVolume(10, 10.1f);
  Witness& neighbour = AddVolume(10, 12);
  Witness& wave = AddVolume(-2.1f, -2);
  Step();
  // The two volumes overlap from the start, but neither has moved.
  EXPECT_EQ(resting.seen, "");

  frameTime = 0.1f;
  for (int i = 0; i < 5; ++i) {
    // The far side of the wave goes -2, 1.3, 4.6, 7.9, 11.2, 14.5. It jumps clean over the walker
    // at 0 and over the resting volume at 10, so both are met only on the way.
    wave.Object().SetPosition(wave.Object().Position() + kForward * 3.3f);
    Step();
  }
  EXPECT_EQ(walker.seen, "+-");
  EXPECT_EQ(resting.seen, "+-");
  EXPECT_EQ(neighbour.seen, "+-");
}

TEST_F(TriggerVolumes, IgnoreSeparatedLayers) {
  Physics().contacts.Separate(Layer::Default, {Layer{4}});
  support::AddBox(-kOne, kOne, ColliderRole::Trigger, Layer{4});
  Step();
  EXPECT_EQ(walker.seen, "");
}

}  // namespace
}  // namespace engine
