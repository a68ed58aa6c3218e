/*
 * Tests the choice of a quality profile, two frame rate meters and three components that switch
 * off what is far from the camera. The fixture places a thing exactly 50 units from the camera,
 * which is the limit, and StepBack makes it 50.1. The cullers look at the distance at intervals,
 * so the tests run just short of a check and then just past it.
 */
#include "art/performance/auto_quality_manager.h"
#include "art/performance/distance_culling.h"
#include "art/performance/qfps.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/quality.h"
#include "services/frame_rate/fps.h"
#include "support/test_engine.h"

namespace art {
namespace {

using engine::SceneObject;
using support::Make;

class Performance : public support::EngineTest {
 protected:
  engine::Quality& quality = engine::Shared<engine::Quality>();
  SceneObject& camera = engine::CreateObject("Camera").Add<engine::Camera>().Object();
  SceneObject& thing = engine::CreateObject("Thing", {0, 0, 50});

  void StepBack() { camera.SetPosition({0, 0, -0.1f}); }
};

TEST_F(Performance, TheDevicesMemoryPicksTheProfile) {
  const struct {
    int memory;
    const char* midName;
    std::string_view level;
    int rate;
  } cases[] = {
      {4095, "Balanced", "Performant", 30}, {4096, "balanced", "Performant", 60}, {4096, "Balanced", "Balanced", 60}};
  for (const auto& [memory, midName, level, rate] : cases) {
    // The memory is set before the manager is made, as the result is read without a step in
    // between.
    engine::CurrentDevice().system.memoryMegabytes = memory;
    Make<AutoQualityManager>([name = midName](auto& manager) { manager.midQualityLevelName = name; });
    EXPECT_EQ(quality.Current().name, level);
    EXPECT_EQ(quality.targetFrameRate, rate);
  }
}

TEST(SystemReport, Has21Lines) {
  const std::vector<std::string> lines =
      SystemReport({.processor = "Abacus", .processorCount = 4, .batteryLevel = 0.5f});
  // Stops the test on a wrong count, before the lines below are indexed.
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[4], "[AutoQualityManager] Processor: Abacus (4 cores)");
  EXPECT_EQ(lines[16], "[AutoQualityManager] Battery Level: 50%");
}

TEST_F(Performance, TheMeterSmoothsRealTimeAndAveragesWhatItRecords) {
  auto& meter = Make<services::FPS>();
  EXPECT_EQ(quality.targetFrameRate, 30);
  EXPECT_EQ(meter.GetFPS(), 60);
  EXPECT_EQ(meter.GetAverageFPS(), 0);

  // With game time stopped, the meter can measure real time alone.
  engine::Time().scale = 0;
  frameTime = 1 / 20.7f;
  Step(200);
  // The long run lets the smoothing settle. 1 / 20.7 s is 48.3 ms, and the label rounds 20.7 up to
  // 21, while the average below cuts it to 20.
  EXPECT_EQ(meter.Label(), "48.3 ms (21 fps)");
  meter.StartRecordFPS();
  Step(10);
  meter.StopRecordFPS();
  frameTime = 1 / 40.7f;
  Step(200);
  EXPECT_EQ(meter.GetAverageFPS(), 20);

  meter.ResumeRecordFPS();
  Step(10);
  // Resuming adds to the earlier record: ten frames at 20.7 and ten at 40.7 average 30.7, cut to
  // 30. Dividing the frames by their time would give 27. Starting anew drops the record, which
  // leaves 40.
  EXPECT_EQ(meter.GetAverageFPS(), 30);
  meter.StartRecordFPS();
  Step();
  EXPECT_EQ(meter.GetAverageFPS(), 40);

  frameTime = 0.5f;  // More than a frame may bring of game time.
  Step(200);
  EXPECT_EQ(meter.Label(), "500.0 ms (2 fps)");
}

TEST_F(Performance, ASecondOverlayDestroysItsObject) {
  QFPS& first = Make<QFPS>();
  // The reference turns empty once its object is destroyed, so it can be tested after the step.
  const engine::Ref<SceneObject> second = Make<QFPS>().Object();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(QFPS::instance.Get(), &first);
}

TEST_F(Performance, AnObjectIsSwitchedOnlyAtChecksOnGameTime) {
  SceneObject& standIn = engine::CreateObject("Stand-in", thing.Position());
  Make<ObjDistanceCulling>([&](auto& culling) { culling.target = thing; });
  // The reverted culler does the opposite: its target is switched on far away and off nearby.
  Make<ObjDistanceCulling>([&](auto& culling) {
    culling.target = standIn;
    culling.isRevert = true;
  });
  Step();
  EXPECT_TRUE(thing.Active() && standIn.Active()) << "exactly at the distance";

  StepBack();
  // Checks are a second of game time apart. After 0.9 s nothing has happened, and two more seconds
  // at scale 0 add nothing. The 0.2 s after that bring the check.
  Run(0.9f);
  engine::Time().scale = 0;
  Run(2);
  EXPECT_TRUE(thing.Active());
  engine::Time().scale = 1;
  Run(0.2f);
  EXPECT_TRUE(!thing.Active() && standIn.Active());

  camera.SetPosition(engine::kForward);
  Run(1.1f);
  EXPECT_TRUE(thing.Active() && !standIn.Active());
}

TEST_F(Performance, FarEffectsPauseAndHideUntilTheCullerIsDisabled) {
  auto& effect =
      thing.AddChild("Sparks").Add<engine::ParticleEffect>(engine::ParticleStyle{.duration = 1, .loop = true});
  auto& culling = thing.Add<ParticleCulling>();
  Step();
  EXPECT_TRUE(effect.IsPlaying());

  StepBack();
  Run(0.6f);
  // Out of range the effect is paused and hidden but stays alive, so it can go on later.
  EXPECT_TRUE(effect.IsAlive() && !effect.IsPlaying() && !effect.Enabled());
  camera.SetPosition(engine::kZero);
  Run(0.6f);
  EXPECT_TRUE(effect.IsPlaying() && effect.Enabled());

  culling.SetEnabled(false);
  // Enabling the culler again does not bring the checks back: the effect plays on at 50.1 units.
  culling.SetEnabled(true);
  StepBack();
  Run(2);
  EXPECT_TRUE(effect.IsPlaying());
}

TEST_F(Performance, FarMeshesAreHiddenFromTheStartAndCheckedTwiceASecond) {
  // The camera moves away before the culler exists, so the mesh must already be hidden after the
  // first step.
  StepBack();
  auto& mesh = thing.AddChild("Mesh").Add<engine::MeshRenderer>();
  SceneObject& doomed = thing.AddChild("Doomed").Add<engine::MeshRenderer>().Object();
  thing.Add<MeshDistanceCulling>();
  Step();
  EXPECT_FALSE(mesh.Enabled());

  // One of the renderers disappears between two checks, and the next check must cope with that.
  doomed.Destroy();
  camera.SetPosition(engine::kZero);
  Run(0.4f);
  EXPECT_FALSE(mesh.Enabled());
  // 0.4 s falls short of the half second between checks, and 0.55 s is past it.
  Run(0.15f);
  EXPECT_TRUE(mesh.Enabled());
}

TEST_F(Performance, WithoutACameraNothingIsCulled) {
  camera.SetActive(false);
  thing.SetPosition({0, 0, 500});
  auto& mesh = thing.Add<engine::MeshRenderer>();
  thing.Add<ObjDistanceCulling>().target = thing;
  thing.Add<ParticleCulling>();
  thing.Add<MeshDistanceCulling>();
  Run(2);
  EXPECT_TRUE(mesh.Live());
}

}  // namespace
}  // namespace art
