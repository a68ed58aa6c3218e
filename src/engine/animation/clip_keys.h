#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/key_track.h"
#include "engine/animation/skeleton.h"

namespace engine {

/// A clip as it is written by hand. assets/animation/README.md explains each member.
struct ClipKeys {
  float seconds = 1;
  bool loop = false;
  bool reachFromStart = false;
  bool backwards = false;
  bool mirrored = false;
  int cycles = 1;
  float stagger = 0;
  PerBone<KeyTrack> turn{};
  PerBone<KeyTrack> reach{};
  KeyTrack shift;
  KeyTrack travel;
  KeyTrack yaw;
  std::map<std::string, KeyTrack> curves;
  std::map<std::string, std::vector<float>> events;
};

using ClipKeysByName = std::map<std::string, ClipKeys>;

/// Adds the clips of a file to `clips`, where it also finds those that they are "like".
void ReadClipKeys(const JsonNode& file, ClipKeysByName& clips);

}  // namespace engine
