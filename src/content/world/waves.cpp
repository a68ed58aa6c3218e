#include "content/world/waves.h"

#include "content/audio.h"
#include "content/world/effects.h"
#include "content/world/scenery.h"
#include "engine/graphics/model_library.h"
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
constexpr const char* kIntervalKey = "spawn_time_wave";  ///< Remote seconds between waves; below 1 keeps the range.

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

/// The wave's model, with the colours laid over it from its foot to its crest.
engine::SharedModel WaveModel(const engine::Gradient& colors) {
  const engine::SharedModel plain = engine::LoadModel("wave");
  engine::Sheet sheet = plain->Sheets().at(0);
  const float crest = std::ranges::max(sheet.profile, {}, &engine::Sheet::Point::y).y;
  for (engine::Sheet::Point& point : sheet.profile) point.color = point.color * colors.Evaluate(point.y / crest);
  return engine::ModelBuilder().Add(sheet).SetMaterial(0, plain->Materials().at(0)).Build();
}

void AddWater(SceneObject& wave, const engine::SharedModel& model, const engine::JsonNode& kind, float width,
              CoursePlan::Span run) {
  const engine::Bounds bounds = model->LocalBounds();
  SceneObject& water = wave.AddChild("Water");
  water.Add<Swell>(Vec3(width / model->Sheets().at(0).width, kind["height"].Positive(), 1), run);
  water.Add<engine::MeshRenderer>(model).castsShadow = false;

  engine::ParticleEffect& spray = AddEffect(water.AddChild("Spray", {0, bounds.max.y - 1.4f, kFront}), "spray");
  spray.style.area.x = model->Sheets().at(0).width;
  spray.playOnEnable = true;
  spray.drawDistance = kSprayDrawDistance;
}

engine::Prefab WavePrefab(const engine::SharedModel& model, const engine::JsonNode& kind, float width,
                          CoursePlan::Span run) {
  return {
      "Wave", [=](SceneObject& root) {
        root.layer = layers::kWave;
        const engine::Bounds body{{-width / 2, kUnderside, kBack}, {width / 2, 8 * kind["height"].Positive(), kFront}};
        root.Add<engine::BoxCollider>(body.Size(), body.Centre(), engine::ColliderRole::Trigger);
        root.Add<game::VaroradObj>().sfxSource = AddWaveRoar(root);
        root.Add<game::AutoForwardMove>().speed = kind["speed"].NumberIn(1, kFastest);
        AddWater(root, model, kind, width, run);
      }};
}

}  // namespace

void AddWaves(const engine::JsonNode& waves, const CoursePlan& plan, std::span<const engine::Gradient> colors) {
  const CoursePlan::Span run{plan.shelters.front() - kFront, waves["start"].NumberIn(2 * plan.end, plan.end)};
  SceneObject& object = engine::CreateObject("Waves");
  auto& spawner = object.Add<game::VaroradSpawner>();
  const engine::Vec2 interval = ReadInterval(waves["interval"]);
  spawner.minSpawnTime = interval.x;
  spawner.maxSpawnTime = interval.y;
  spawner.keyConfigTime = kIntervalKey;
  spawner.maxAliveObjects = 0;
  spawner.spawnTransforms = {object.AddChild("Start", engine::kForward * run.to)};
  spawner.endTarget = object.AddChild("Target");
  for (const engine::JsonNode& kind : waves["kinds"].Items()) {
    const engine::SharedModel model = WaveModel(colors[spawner.poolTags.size() % colors.size()]);
    spawner.poolTags.push_back({WavePrefab(model, kind, 2 * plan.halfWidth, run), kind["weight"].Positive()});
    // Building one now finds a mistake in its entry at start-up, not when it is first drawn by lot.
    engine::InstantiateInactive(spawner.poolTags.back().poolObject).Destroy();
    foundation::ObjectPool::CreatePool(spawner.poolTags.back().poolObject, 0);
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
