/*
 * Turns JSON pieces into things to climb, vault or run along within a station. Fixed holds and
 * hurdles are drawn through the station's common model, while a moving hold carries a mesh of its
 * own, because that model stands still. Ladders, wall runs and crates go straight under the
 * station's root.
 */
#include "content/yard/climbing_pieces.h"

#include "content/climbing_props.h"
#include "content/layers.h"
#include "engine/core/time.h"
#include "engine/graphics/model_renderer.h"

namespace content::yard {
namespace {

using engine::Bounds;
using engine::Color;
using engine::JsonNode;
using engine::SceneObject;
using engine::Vec3;

constexpr float kTallestLadder = 100;

/// Glides its object to and fro, before anyone who hangs from it looks where it is.
class Shuttle : public engine::Component {
 public:
  Shuttle(Vec3 travel, float seconds) : travel_(travel), seconds_(seconds) {}

 protected:
  void OnCreate() override { start_ = Object().LocalPosition(); }
  engine::FrameOrder Order() const override { return engine::FrameOrder::Input; }

  void OnFrame() override {
    // The phase counts rounds, not seconds: with `seconds_` at 4, a frame of 0.1 s adds 0.025.
    // AddMovingHold lets no zero through to this division.
    phase_ = engine::Wrap(phase_ + engine::Time().delta / seconds_, 1);
    // The factor is 0 at phase 0, 1 at phase 0.5 and 0 again at phase 1, so the object slows down
    // at both ends instead of turning with a jolt.
    Object().SetLocalPosition(start_ + travel_ * (1 - std::cos(2 * engine::kPi * phase_)) / 2.0f);
  }

 private:
  Vec3 travel_;
  float seconds_;
  Vec3 start_ = engine::kZero;
  float phase_ = 0;
};

}  // namespace

void AddHold(Station& station, const JsonNode& piece) {
  SceneObject& hold = AddSolidBox(station, BoxOf(piece), piece, layers::kLedge);
  character::Ledge& ledge = AddGrabPoints(*hold.Get<engine::BoxCollider>(), piece["facing"].Or(-engine::kForward));
  ledge.canFreelyJump = piece["leap"].Or(false);
}

void AddMovingHold(Station& station, const JsonNode& piece) {
  const Bounds box = BoxOf(piece);
  SceneObject& hold = AddVolume(station, "Moving hold", box, layers::kLedge);
  // Built round the origin, since AddVolume has already put the object at the middle of the box.
  hold.Add<engine::MeshRenderer>(
      engine::ModelBuilder().AddBox(engine::kZero, box.Size(), piece["color"].As<Color>()).Build());
  hold.Add<Shuttle>(piece["travel"].As<Vec3>(), piece["seconds"].Positive());
}

void AddHurdle(Station& station, const JsonNode& piece) { AddSolidBox(station, BoxOf(piece), piece, layers::kHurdle); }

void AddLadderPiece(Station& station, const JsonNode& piece) {
  AddLadder(station.root, {piece["at"].As<Vec3>()}, piece["height"].NumberIn(1, kTallestLadder));
}

void AddWallRunPiece(Station& station, const JsonNode& piece) {
  AddWallRunStart(station.root, {piece["at"].As<Vec3>()}, piece["wallOnRight"].As<bool>());
}

void AddCratePiece(Station& station, const JsonNode& piece) { AddCrate(station.root, piece["at"].As<Vec3>()); }

}  // namespace content::yard
