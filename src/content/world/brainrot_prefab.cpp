/*
 * Describes the object that carries a brainrot: a holder for its model, an information tag, a
 * trigger for the prompt and two components that react to movement. BuildBrainrot puts these
 * together and leaves the texts empty and the model holder bare. Settle and TagRange both watch
 * the object's pose, so they do their work when it moves and not all the time.
 */
#include "content/world/brainrot_prefab.h"

#include "content/catalogs.h"
#include "content/character_rig.h"
#include "content/ui/theme.h"
#include "content/world/scenery.h"
#include "engine/core/shared.h"
#include "engine/core/time.h"
#include "game/bases/warehouse_slot.h"
#include "game/brainrots/brainrot_control.h"
#include "game/brainrots/brainrot_infor_tag.h"
#include "game/brainrots/brainrot_interactor.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr float kReach = 2;
constexpr int kPromptPriority = 1;
constexpr float kTagGap = 0.45f;
// Distances from the player. In a base the tags stand close together, so only the nearest few may show.
constexpr float kTagRangeInTheOpen = 22;
constexpr float kTagRangeInABase = 5.3f;
constexpr engine::Color kIncomeColor = engine::Color::FromHex(0x8ff55a);
constexpr float kSinkSpeed = 7;
constexpr float kLongestDrop = 30;
constexpr float kRayLift = 0.3f;
// A gap smaller than this counts as lying on the ground.
constexpr float kResting = 0.01f;

/// Lets a brainrot that was dropped from overhead sink to the ground. It sleeps until its object moves.
class Settle : public engine::Component {
 protected:
  void OnCreate() override { WatchPose(); }
  void OnMoved() override { SetEnabled(true); }

  void OnFrame() override {
    const engine::Vec3 here = Object().Position();
    // Whatever holds the brainrot also decides its place, so it does not sink while it has a
    // parent.
    if (Object().Parent()) return SetEnabled(false);
    // Starts a little above the object, so that ground level with it, or slightly over it, is
    // still hit.
    const auto ray = engine::Shape::Point(here + engine::kUp * kRayLift);
    const auto ground =
        engine::Physics().Cast(ray, engine::kDown, kLongestDrop, {kGroundLayers, engine::Triggers::Ignore});
    // Going to sleep moves nothing, so it does not wake the component again. With no ground in
    // reach the brainrot stays where it is.
    if (!ground || here.y - ground->point.y < kResting) return SetEnabled(false);
    // Stops exactly at the ground without overshooting. A drop of 2 takes about 0.29 seconds.
    Object().SetPosition(engine::MoveTowards(here, ground->point, kSinkSpeed * engine::Time().delta));
  }
};

/// Shortens the range of a brainrot's tag while a slot holds it.
class TagRange : public engine::Component {
 public:
  std::vector<engine::WorldText*> lines;  ///< Of the same object tree.

 protected:
  void OnCreate() override {
    WatchPose();
    OnMoved();
  }

  void OnMoved() override {
    // Looks for a slot among the ancestors, so the range changes as the brainrot is put into a
    // slot or taken out.
    const float range = Object().GetInParent<game::WarehouseSlot>() ? kTagRangeInABase : kTagRangeInTheOpen;
    for (engine::WorldText* line : lines) line->subjectRange = range;
  }
};

game::BrainrotInforTag& AddInfoTag(SceneObject& root) {
  SceneObject& object = AddTag(root, engine::kZero);
  auto& tag = object.Add<game::BrainrotInforTag>();
  tag.colorRarityData = &GameCatalogs().rarityColors;
  tag.profitTxt = AddLine(object, 0, "", {0.42f, kIncomeColor});
  tag.rarityTxt = AddLine(object, 0.38f, "", {0.32f});
  tag.nameTxt = AddLine(object, 0.74f, "", {0.38f});
  tag.timeText = AddLine(object, 1.12f, "", {0.34f, ui::CurrentTheme().gold});
  tag.timeZone = tag.timeText->Object();
  // Comes after the lines, because it collects the texts that exist at this point. A line added
  // later would keep its own range.
  root.Add<TagRange>().lines = object.GetAllInChildren<engine::WorldText>(engine::Search::All);
  return tag;
}

void BuildBrainrot(SceneObject& root) {
  auto& control = root.Add<game::BrainrotControl>();
  control.model = root.AddChild("Model");
  control.brainrotTag = AddInfoTag(root);
  control.offsetYTag = kTagGap;
  root.Add<Settle>();

  // A child of its own, so that the zone layer and the trigger do not apply to the root.
  SceneObject& reach = root.AddChild("Reach");
  reach.layer = layers::kZone;
  reach.Add<engine::SphereCollider>(kReach, engine::kUp * (kCharacterHeight / 2), engine::ColliderRole::Trigger);
  control.brainrotInteractor = reach.Add<game::BrainrotInteractor>();
  control.brainrotInteractor->priority = kPromptPriority;
}

// Gives the prefab a type of its own, by which Shared can keep a single instance.
struct Container {
  engine::Prefab prefab{"Brainrot", BuildBrainrot};
};

}  // namespace

const engine::Prefab& BrainrotPrefab() { return engine::Shared<Container>().prefab; }

}  // namespace content
