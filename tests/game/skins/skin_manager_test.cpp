/*
 * Loads, buys and selects skins through the SkinManager and checks which model the player wears
 * and what is saved. A change of skin needs frames to show, so the tests step before they look at
 * the model, and several changes without a step between them compete.
 */
#include "game/skins/skin_manager.h"

#include "foundation/pools/object_pool.h"
#include "support/play_test.h"

namespace {

using catalog::SkinData;
using game::SkinManager;

class Skins : public support::PlayTest {
 protected:
  static SkinManager& Manager() { return *SkinManager::Instance; }
  static const SkinData& Skin(int index) { return *Manager().skinDatabase->GetByIndex(index); }
  // The model must have exactly one child, and that child must come from the skin's prefab. An old
  // skin left beside the new one therefore fails as well.
  static bool IsWearing(const SkinData& skin) {
    const auto worn = foundation::ObjectPool::GetSpawned(skin.prefab);
    return Control().model->Children().size() == 1 &&
           std::ranges::count(worn, Control().model->Children().front()) == 1;
  }
};

TEST_F(Skins, AnUnknownSavedSkinGivesWayToTheDefault) {
  foundation::SaveData record = support::TrainedPlayer();
  record.skinSave = {{"retired_skin"}, "retired_skin"};
  PlayInPeace(record);
  const SkinData& standard = *Manager().skinDatabase->GetDefault();
  EXPECT_TRUE(IsWearing(standard));
  EXPECT_EQ(Save().GetCurrentSkin(), standard.id);

  // Neither call changes the skin: the first id is unknown to the database although the record
  // owns it, and the second skin was never bought.
  Manager().SelectSkin("retired_skin");
  Manager().SelectSkin(Skin(1).id);
  EXPECT_EQ(Save().GetCurrentSkin(), standard.id);
}

TEST_F(Skins, OneIsPaidForOnceAndIsNotWornByBeingBought) {
  PlayInPeace();
  EXPECT_FALSE(Manager().BuySkin(Skin(2)));
  // Gold for two purchases shows that the second is refused because the skin is already owned, and
  // that only one price is taken.
  Save().AddGold(2 * Skin(2).goldValue);
  EXPECT_TRUE(Manager().BuySkin(Skin(2)));
  EXPECT_FALSE(Manager().BuySkin(Skin(2)));
  EXPECT_EQ(Save().GetGold(), Skin(2).goldValue);
  EXPECT_EQ(events.Count("buy_character_2"), 1);
  EXPECT_FALSE(IsWearing(Skin(2)));
}

TEST_F(Skins, OfTwoChangesInAFrameTheSecondShowsAndRunsOn) {
  PlayInPeace();
  for (int frame = 0; frame < 20; ++frame) pilot.thumbs.Push(-engine::kForward);
  Manager().LoadSkin(*Manager().playerSkin, 1);
  Manager().LoadSkin(*Manager().playerSkin, 2);
  Step(2);
  EXPECT_TRUE(IsWearing(Skin(2)));

  // Looked up only after the change, since the bones belong to the new model. A rotation that
  // still changes shows that the animation drives it.
  const engine::SceneObject& thigh = *Control().model->Find("upperLegL");
  const engine::Quat before = thigh.LocalRotation();
  Step(5);
  EXPECT_NE(thigh.LocalRotation(), before);
}

TEST_F(Skins, ABareSkinTakesTheModelAwayAndANullOneCallsOffTheChange) {
  PlayInPeace();
  game::SkinApplier& applier = *Manager().playerSkin;
  // A copy, so the database's own skin keeps its prefab. It has to outlive the steps below, as the
  // applier is given its address.
  SkinData bare = Skin(1);
  bare.prefab = {};
  bare.skinAvatar = std::make_shared<engine::Avatar>(applier.animator->Controller()->Skeleton());

  applier.ApplySkin(&bare);
  // The null skin calls off the avatar's change, but the old model is already on its way out and
  // does not come back.
  applier.ApplySkin(nullptr);
  Step(2);
  EXPECT_TRUE(Control().model->Children().empty());
  EXPECT_NE(applier.animator->GetAvatar(), bare.skinAvatar);

  applier.ApplySkin(&bare);
  Step(2);
  EXPECT_EQ(applier.animator->GetAvatar(), bare.skinAvatar);
}

}  // namespace
