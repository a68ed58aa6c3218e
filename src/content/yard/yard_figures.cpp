/*
 * Assembles the two figures of the level. The player gets the full set of abilities and a key for
 * each message in a table. The jogger has one movement ability and no device: a route follower
 * writes its move input into the ability scheduler, just where a controller's input would go.
 */
#include "content/yard/yard_figures.h"

#include "character/abilities/ground_movement.h"
#include "character/components/pause_component.h"
#include "character/controllers/halv_player_controller.h"
#include "character/controllers/input_messages.h"
#include "character/tags.h"
#include "content/character_rig.h"
#include "content/climbing.h"
#include "content/figure.h"
#include "content/ragdoll_bones.h"
#include "engine/device/key_actions.h"
#include "game/player/step_rigid.h"

namespace content::yard {
namespace {

using engine::Key;
using engine::SceneObject;
using engine::Vec3;
namespace messages = character::messages;

constexpr float kJoggingSpeed = 3.5f;
// Wide enough not to be overshot: at a speed of 3.5 and 60 frames a second, one frame covers about
// 0.06.
constexpr float kArrivalDistance = 0.6f;
constexpr float kAnkleHeight = 0.03f;
constexpr float kKneeHeight = 0.45f;
constexpr float kStepReach = 0.5f;

/// The stick and the jump button get their keys from the host, as they do in the game.
constexpr std::pair<std::string_view, Key> kKeys[] = {{messages::kWalk, Key::Shift}, {messages::kCrouch, Key::C},
                                                      {messages::kCrawl, Key::Z},    {messages::kRoll, Key::R},
                                                      {messages::kZoom, Key::Q},     {messages::kInteract, Key::E},
                                                      {messages::kDrop, Key::X},     {messages::kPause, Key::Escape}};

/// Runs along the world's axes, whatever the camera does.
class Jog : public character::GroundMovement {
 protected:
  float SpeedBonus() override { return 0; }
  // With no rotation, the x and y of the move input mean the world's x and z, which is how
  // RouteFollower writes them.
  engine::Quat InputFrame() const override { return engine::kNoRotation; }
};

/// Steers its character from point to point, round and round.
class RouteFollower : public engine::Component {
 public:
  explicit RouteFollower(std::vector<Vec3> route) : route_(std::move(route)) {}

 protected:
  // Looked up once, so the scheduler must be on the object before this component is added.
  void OnCreate() override { scheduler_ = Object().Get<character::AbilityScheduler>(); }
  engine::FrameOrder Order() const override { return engine::FrameOrder::Input; }

  void OnFrame() override {
    // Height is left out, so a point above or below the figure can still be reached.
    const Vec3 way = engine::Flat(route_[next_] - Object().Position());
    // In a route of three points, index 2 is followed by (2 + 1) % 3 = 0. The move below still
    // aims at the old point for this one frame.
    if (glm::length(way) < kArrivalDistance) next_ = (next_ + 1) % route_.size();
    scheduler_->characterActions.move = engine::Normalized(engine::Vec2(way.x, way.z));
  }

 private:
  std::vector<Vec3> route_;
  size_t next_ = 0;
  engine::Ref<character::AbilityScheduler> scheduler_;
};

// Expects the rigid body and the scheduler to be on `root` already. The probes are its children
// and so move and turn with the figure.
void AddStepClimbing(SceneObject& root) {
  auto& steps = root.Add<game::StepRigid>();
  steps.rb = root.Get<engine::RigidBody>();
  steps.ability = root.Get<character::AbilityScheduler>();
  steps.stepDistance = kStepReach;
  steps.stepLayerMask = kGroundLayers;
  steps.lowerOrigin = root.AddChild("Lower step probe", engine::kUp * kAnkleHeight);
  steps.upperOrigin = root.AddChild("Upper step probe", engine::kUp * kKneeHeight);
}

}  // namespace

SceneObject& AddPlayer(Vec3 position) {
  SceneObject& player = engine::CreateObject("Player", position);
  player.tag = character::kPlayerTag;
  AddFigure(player);
  AddCharacterBody(player);
  AddRunAndJump(player);
  AddStances(player);
  AddClimbing(player);
  AddAcrobatics(player);
  AddFollowCamera(player.Add<character::HalvPlayerController>());
  // The controls on the screen look up both Health and PauseComponent on the player, so neither
  // may be left out here.
  player.Add<character::Health>();
  AddRagdoll(player);
  player.Add<character::PauseComponent>();

  auto& keys = player.Add<engine::KeyActions>();
  for (const auto& [message, key] : kKeys) keys.BindButton(std::string(message), key);
  return player;
}

SceneObject& AddJogger(const engine::JsonNode& route) {
  const std::vector<Vec3> points = route.AsList<Vec3>();
  // The first point is also the starting place, and RouteFollower indexes its list unchecked, so
  // an empty list has to stop here.
  if (points.empty()) route.Fail("a list of at least one point");

  SceneObject& jogger = engine::CreateObject("Jogger", points.front());
  AddFigure(jogger);
  AddRigidCharacterBody(jogger);
  AddAbility<Jog>(jogger, priority::kLocomotion).sprintSpeed = kJoggingSpeed;
  AddStepClimbing(jogger);
  jogger.Add<RouteFollower>(points);
  return jogger;
}

}  // namespace content::yard
