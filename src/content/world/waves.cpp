#include "content/world/waves.h"

#include "content/audio.h"
#include "content/world/scenery.h"
#include "engine/graphics/model_library.h"
#include "engine/graphics/particle_effect.h"
#include "engine/physics/physics.h"
#include "foundation/pools/object_pool.h"
#include "game/spawners/varorad_spawner.h"
#include "game/spawners/wave.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec3;

/// The wave hits from here up, so that whoever is most of the way down a shelter's ramp is safe.
constexpr float kUnderside = 0.5f;
constexpr float kFront = 2;
constexpr float kBack = -6;
constexpr float kSwellDistance = 28;
constexpr float kFlattest = 0.12f;
constexpr float kSprayDrawDistance = 130;
constexpr float kFastest = 200;
constexpr float kOpeningCalm = 320;  ///< No opening wave follows one that is nearer to home than this.

/// Raises the water out of the sea at the start of its run, and lets it collapse into the last trench.
class Swell : public engine::Component {
 public:
  Swell(Vec3 fullScale, CoursePlan::Span run) : fullScale_(fullScale), run_(run) {}

 protected:
  void OnEnable() override { OnFrame(); }

  void OnFrame() override {
    const float z = Object().Position().z;
    const float grown = engine::InverseLerp(0, kSwellDistance, std::min(run_.from - z, z - run_.to));
    Object().SetLocalScale(fullScale_ * Vec3(1, engine::Lerp(kFlattest, 1.0f, std::sqrt(grown)), 1));
  }

 private:
  Vec3 fullScale_;
  CoursePlan::Span run_;
};

/// Puts the waves on the course that would be there had the game been running: a start is no time of safety.
class OpeningWaves : public engine::Component {
 public:
  explicit OpeningWaves(CoursePlan::Span run) : run_(run) {}

 protected:
  void OnStart() override {
    auto& spawner = *Object().Get<game::VaroradSpawner>();
    for (float z = run_.to; z < run_.from - kOpeningCalm;) {
      spawner.Spawn({}, nullptr);
      engine::SceneObject& wave = *spawner.tsunamis.back();
      z += wave.Get<game::AutoForwardMove>()->speed * spawner.minSpawnTime;
      wave.SetPosition(engine::kForward * z);
    }
  }

 private:
  CoursePlan::Span run_;
};

void AddWater(SceneObject& wave, const engine::JsonNode& kind, float width, CoursePlan::Span run) {
  const engine::SharedModel model = engine::LoadModel("wave");
  const engine::Bounds bounds = model->LocalBounds();
  SceneObject& water = wave.AddChild("Water");
  water.Add<Swell>(Vec3(width / model->Sheets().at(0).width, kind["height"].Positive(), 1), run);

  auto& renderer = water.Add<engine::MeshRenderer>(model);
  renderer.castsShadow = false;
  engine::PropertyBlock tint;
  tint.SetColor(engine::kBaseColorProperty, kind["tint"].As<engine::Color>());
  renderer.SetPropertyBlock(0, tint);

  auto& spray = water.AddChild("Spray", {0, bounds.max.y - 1.4f, kFront}).Add<engine::ParticleEffect>();
  spray.style = {.count = 240,
                 .duration = 1,
                 .loop = true,
                 .area = {width, 1, 1.5f},
                 .direction = {0, 1, 0.6f},
                 .spread = 0.35f,
                 .speed = {3, 7},
                 .gravity = 9,
                 .size = {0.3f, 0.9f}};
  spray.playOnEnable = true;
  spray.drawDistance = kSprayDrawDistance;
}

engine::Prefab WavePrefab(const engine::JsonNode& kind, float width, CoursePlan::Span run) {
  return {
      "Wave", [=](SceneObject& root) {
        root.layer = layers::kWave;
        const engine::Bounds body{{-width / 2, kUnderside, kBack}, {width / 2, 8 * kind["height"].Positive(), kFront}};
        root.Add<engine::BoxCollider>(body.Size(), body.Centre(), engine::ColliderRole::Trigger);
        root.Add<game::VaroradObj>().sfxSource = AddWaveRoar(root);
        root.Add<game::AutoForwardMove>().speed = kind["speed"].NumberIn(1, kFastest);
        AddWater(root, kind, width, run);
      }};
}

}  // namespace

void AddWaves(const engine::JsonNode& waves, const CoursePlan& plan) {
  const CoursePlan::Span run{plan.shelters.front() - kFront, waves["start"].NumberIn(2 * plan.end, plan.end)};
  SceneObject& object = engine::CreateObject("Waves");
  auto& spawner = object.Add<game::VaroradSpawner>();
  const engine::Vec2 interval = ReadInterval(waves["interval"]);
  spawner.minSpawnTime = interval.x;
  spawner.maxSpawnTime = interval.y;
  spawner.maxAliveObjects = 0;
  spawner.spawnTransforms = {object.AddChild("Start", engine::kForward * run.to)};
  spawner.endTarget = object.AddChild("Target");
  for (const engine::JsonNode& kind : waves["kinds"].Items()) {
    spawner.poolTags.push_back({WavePrefab(kind, 2 * plan.halfWidth, run), kind["weight"].Positive()});
    // Building one now finds a mistake in its entry at start-up, not when it is first drawn by lot.
    engine::InstantiateInactive(spawner.poolTags.back().poolObject).Destroy();
  }
  if (spawner.poolTags.empty()) waves["kinds"].Fail("a list of at least one wave");

  object.Add<OpeningWaves>(run);

  const float last = plan.shelters.front();
  SceneObject& end = AddVolume(object, "End", {{-1, 0, last}, {1, 2, last + 2}});
  end.layer = layers::kFence;
  end.Add<game::EndPoint>().targetLayer = {layers::kWave};
  engine::Physics().contacts.Separate(layers::kWave, ~engine::LayerMask{layers::kCharacter, layers::kFence});
}

}  // namespace content
