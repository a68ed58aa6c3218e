/*
 * Predicts whether a runner on a timed route would be caught by a wave. Waves() takes one snapshot
 * of the spawner and adds an imagined wave for the next launch; IsClearAt() then walks the route
 * in small time steps against that snapshot and lets IsOutOfReach() excuse the moments spent at
 * home or in a shelter. The spawner and checkpoint singletons must exist before a call.
 */
#include "support/wave_forecast.h"

#include "content/world/course_plan.h"
#include "game/bots/simple_checkpoint.h"
#include "game/spawners/varorad_spawner.h"
#include "game/spawners/wave.h"

namespace support {
namespace {

using engine::Vec3;

constexpr float kSampleTime = 0.05f;
constexpr float kWaveFront = 3;
constexpr float kWaveBack = -8;
constexpr float kFastestWave = 28;
constexpr float kQuickest = 1.02f;
constexpr float kSpareTime = 0.45f;
constexpr float kSpareShare = 0.05f;  ///< Of the time already run.

struct Wave {
  float z;
  float speed;
  bool isFeared = false;  ///< Not launched yet: it may come later and slower, so nowhere behind it is safe.

  // The margin in front of a wave grows with its speed and with the time run: at speed 28 and time
  // 2 it is 3 + 28 * (0.45 + 0.05 * 2) = 18.4.
  bool Threatens(float runnerZ, float time) const {
    const float ahead = runnerZ - (z + speed * time);
    return (isFeared || ahead > kWaveBack) && ahead < kWaveFront + speed * (kSpareTime + kSpareShare * time);
  }
};

std::vector<Wave> Waves() {
  const game::VaroradSpawner& spawner = *game::VaroradSpawner::Global;
  const float start = spawner.spawnTransforms.front()->Position().z;
  // Set back by what it covers during the countdown, so that it passes the start as the countdown
  // ends: with 2 seconds left it begins 56 behind.
  std::vector<Wave> waves{{start - kFastestWave * spawner.currentCountdown, kFastestWave, true}};
  for (const auto& wave : spawner.tsunamis) {
    if (wave) waves.push_back({wave->Position().z, wave->Get<game::AutoForwardMove>()->speed});
  }
  return waves;
}

bool IsClearAt(const std::vector<Wave>& waves, Vec3 from, std::span<const Waypoint> route, float speed,
               float pauseShare) {
  float time = 0;
  for (const Waypoint& next : route) {
    const float arrival = time + glm::length(engine::Flat(next.at - from)) / speed;
    // The clock is not set back to the arrival, so an overshoot of up to one sample delays the
    // next leg.
    for (const float departure = time; time < arrival + next.pause * pauseShare; time += kSampleTime) {
      const float z = engine::Lerp(from.z, next.at.z, engine::InverseLerp(departure, arrival, time));
      const auto threatens = [&](const Wave& wave) { return wave.Threatens(z, time); };
      if (std::ranges::any_of(waves, threatens) && !IsOutOfReach(z)) return false;
    }
    from = next.at;
  }
  return true;
}

}  // namespace

int ShelterCount() { return static_cast<int>(game::SimpleCheckpoint::instance->checkpoint.size()); }
float ShelterZ(int shelter) { return game::SimpleCheckpoint::instance->checkpoint.at(shelter)->Position().z; }

int NearestShelter(float z) {
  // Numbers rise as z falls. With shelters at 0 and -40, z = -25 is past the midpoint -20 and
  // gives 1.
  int shelter = 0;
  while (shelter + 1 < ShelterCount() && z < (ShelterZ(shelter) + ShelterZ(shelter + 1)) / 2) ++shelter;
  return shelter;
}

bool IsOutOfReach(float z) {
  return z > ShelterZ(0) || std::abs(z - ShelterZ(NearestShelter(z))) <= content::trench::kFloor / 2;
}

// A runner who is early runs into the back of a wave, so the route is tried at its quickest too.
bool IsClear(Vec3 from, std::span<const Waypoint> route, float speed) {
  const std::vector<Wave> waves = Waves();
  return IsClearAt(waves, from, route, speed, 1) && IsClearAt(waves, from, route, speed * kQuickest, 0);
}

}  // namespace support
