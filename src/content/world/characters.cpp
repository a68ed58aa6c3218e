/*
 * Assembles the player and the bots, and lays out the points that bots walk to. Both characters
 * share the skinned figure and the body, then get their own abilities and controls. The player
 * also gets cameras, upgrades, a lamp and a guide line, which makes the order in BuildPlayer
 * matter: later steps use the skin, the controller and the follow camera made by earlier ones. The
 * prefabs only hold the build functions, which do the work when an object is made from them.
 */
#include "content/world/characters.h"

#include "character/camera/camera_controller.h"
#include "content/catalogs.h"
#include "content/character_rig.h"
#include "content/climbing.h"
#include "content/figure.h"
#include "content/world/brainrot_prefab.h"
#include "content/world/effects.h"
#include "content/world/scenery.h"
#include "engine/device/key_actions.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/point_light.h"
#include "game/bots/bot_abilities.h"
#include "game/bots/bot_control.h"
#include "game/hud/camera_zoom.h"
#include "game/player/player_abilities.h"
#include "game/player/player_tutorial.h"
#include "game/player/player_upgrade.h"
#include "game/tags.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr float kNearestCamera = 6;
constexpr float kFarthestCamera = 14;
constexpr float kRestingPitch = 15;
constexpr int kFollowPriority = 5;  ///< Above an idle camera, below one that is switched to.
/// In front of the player and to one side, which leaves room for the inventory's card.
constexpr Vec3 kInventoryEye{-1.5f, 1.6f, 4};
constexpr float kInventoryFieldOfView = 48;

/// The run cycle keeps pace with the ground by itself; this much comes from the speed level.
constexpr float kFastestPlayback = 4;
constexpr float kViewWidening = 0.6f;  ///< Seconds.
constexpr float kNameHeight = 2.4f;
constexpr engine::Color kGuideColor = engine::Color::FromHex(0xff3d5a);

/// The animator, and the holder into which the skin's body comes.
game::SkinApplier& AddSkinnedFigure(SceneObject& root) {
  auto& skin = root.Add<game::SkinApplier>();
  skin.animator = AddFigureAnimator(root);
  skin.skinHolder = root.AddChild("Model");
  skin.modelLayer = {layers::kCharacter};
  return skin;
}

void AddEffects(game::PlayerControl& control) {
  SceneObject& root = control.Object();
  control.smokeVFx = AddEffect(root.AddChild("Splash", engine::kUp), "splash");
  control.healingVFx = AddEffect(root.AddChild("Healing", engine::kUp * 0.4f), "healing");
  // Healing starts switched off, while the splash object stays active.
  control.healingVFx->Object().SetActive(false);
}

// Returns the follow camera, since the upgrades need it to change its view.
engine::ThirdPersonFollow& AddCameras(character::PlayerController& controller) {
  SceneObject& root = controller.Object();
  engine::ThirdPersonFollow& follow = AddFollowCamera(controller);
  controller.CameraAngleOverride = kRestingPitch;
  follow.priority = kFollowPriority;
  follow.pivotHeight = 1.9f;

  auto& zoom = root.Add<game::CameraZoom>();
  zoom.thirdPersonFollow = follow;
  zoom.minDistance = kNearestCamera;
  zoom.maxDistance = kFarthestCamera;
  // Halfway between the limits, which is 10.
  zoom.defaultDistance = (kNearestCamera + kFarthestCamera) / 2;

  // The follow camera is at index 0 and the portrait camera at 1. Code that picks a camera by
  // position depends on this order.
  root.AddChild("Cameras").Add<character::CameraController>().cameras = {follow, AddPortraitCamera(root)};
  // The main camera is used unchecked, so it must exist before a player is built.
  engine::Camera::Main()->subject = root;
  return follow;
}

void AddUpgrades(character::OrvelPlayerController& controller, engine::Animator& animator,
                 engine::VirtualCamera& camera) {
  auto& upgrade = controller.Object().Add<game::PlayerUpgrade>();
  upgrade.upgradeDataSO = &GameCatalogs().upgrades;
  upgrade.animator = animator;
  upgrade.playerController = controller;
  upgrade.playerCamera = camera;
  upgrade.animSpeedCurve = engine::Curve::Linear();
  upgrade.maxAnimSpeed = kFastestPlayback;
  upgrade.fovTransitionSpeed = kViewWidening;
}

void AddGuide(SceneObject& root) {
  auto& line = root.AddChild("Guide").Add<engine::LineRenderer>();
  line.pattern = engine::Picture::Icon("arrow-left-bold");
  line.patternOutline = engine::kWhite;
  // The icon points left, so the sign of the speed decides whether the arrows seem to run forwards
  // or backwards.
  line.patternSpeed = -4;
  line.color = kGuideColor;
  line.width = 1.7f;
  line.patternStretch = 1.7f;
  line.Object().SetActive(false);
  // The tutorial sits on the root and not on the line's object, so that it does not go inactive
  // along with the line.
  root.Add<game::PlayerTutorial>().lineRenderer = line;
}

void BuildPlayer(SceneObject& root) {
  root.tag = character::kPlayerTag;
  game::SkinApplier& skin = AddSkinnedFigure(root);
  skin.isPlayer = true;
  AddCharacterBody(root);
  AddRunAndJump(root);
  AddClimbing(root);
  AddAbility<game::PlayerHit>(root, priority::kHit);
  SceneObject& lamp = root.AddChild("Lamp", {0, 2, 2});
  lamp.Add<engine::PointLight>();
  // Starts dark. The look-around ability gets the lamp's whole object and not just its light.
  lamp.SetActive(false);
  AddAbility<game::PlayerLookAround>(root, priority::kLookAround).pointLight = lamp;

  auto& control = root.Add<game::PlayerControl>();
  // The holder made with the skin, so the model that the control handles is the body that the skin
  // brings.
  control.model = skin.skinHolder;
  control.carryObj = root.AddChild("Hands", kCarryPoint);
  control.playerInput = root.Add<engine::KeyActions>();
  AddEffects(control);

  auto& controller = root.Add<character::OrvelPlayerController>();
  // The cameras are made first, as an argument, and the upgrades then receive the follow camera
  // and not the portrait one.
  AddUpgrades(controller, *skin.animator, AddCameras(controller));
  AddGuide(root);
}

// Makes an empty child for each place, relative to the parent, and keeps the order of the list. An
// empty list is reported as an error in the data.
std::vector<engine::Ref<SceneObject>> AddPoints(SceneObject& parent, const engine::JsonNode& places) {
  std::vector<engine::Ref<SceneObject>> points;
  for (const Vec3 place : places.AsList<Vec3>()) points.emplace_back(parent.AddChild("Point", place));
  if (points.empty()) places.Fail("a list of at least one point");
  return points;
}

}  // namespace

engine::VirtualCamera& AddPortraitCamera(SceneObject& subject) {
  SceneObject& eye = subject.AddChild("Portrait camera", kInventoryEye);
  // Stands 4 in front of the subject and is turned by 180 degrees to look back at it. As a child
  // it follows when the subject moves or turns.
  eye.SetLocalRotation(engine::EulerRotation({8, 180, 0}));
  auto& camera = eye.Add<engine::VirtualCamera>();
  camera.fieldOfView = kInventoryFieldOfView;
  return camera;
}

engine::Prefab PlayerPrefab() { return {"Player", BuildPlayer}; }

engine::Prefab BotPrefab(const engine::JsonNode& bots) {
  // The settings are read here and copied into the builder, which runs later and must not depend
  // on the JSON node. A wrong value also shows up now and not when the first bot appears.
  return {"Bot", [names = bots["names"].As<std::string>(),
                  wary = bots["waveDetectionDistance"].Positive()](SceneObject& root) {
            root.tag = game::kBotTag;
            AddSkinnedFigure(root);
            AddCharacterBody(root);
            // Bots get locomotion and air control of their own in place of the player's running,
            // jumping and climbing.
            AddAbility<game::BotLocomotion>(root, priority::kLocomotion);
            AddAbility<game::BotAirControlAbility>(root, priority::kAir);
            root.Add<game::BotUpgrade>().upgradeDataSO = &GameCatalogs().upgrades;

            auto& bot = root.Add<game::BotControl>();
            bot.obstacleMask = {layers::kLedge};
            bot.waveDetectionDistance = wary;
            bot.listData = &GameCatalogs().brainrots;
            // The same shared prefab that the bases use, so what a bot carries comes from the same
            // pool.
            bot.brainrotPrefab = BrainrotPrefab();
            bot.brPosition = root.AddChild("Hands", kCarryPoint);
            bot.listName = names;
            bot.nameTxt = AddLine(AddTag(root, engine::kUp * kNameHeight), 0, "", {.size = 0.36f});
          }};
}

void AddBotPaths(const engine::JsonNode& bots) {
  SceneObject& object = engine::CreateObject("Bot paths");
  auto& paths = object.Add<game::BotPathControl>();
  paths.pathPatrols = AddPoints(object, bots["patrol"]);
  paths.pathBrainrotZones = AddPoints(object, bots["zonePoints"]);
  // A single spot, unlike the two lists above, and it is not checked by AddPoints.
  paths.upgradeSpeedPosition = object.AddChild("Speed pad", bots["speedPad"].As<Vec3>());
}

}  // namespace content
