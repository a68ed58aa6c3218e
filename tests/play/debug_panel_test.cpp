/*
 * Opens the cheat panel with F1, works its fields and buttons by touch and typing, and checks the
 * save data and the scene. PressF1 and Submit leave the panel time to respond, and Submit needs
 * the panel to be open already.
 */
#include "content/catalogs.h"
#include "engine/device/input.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text_field.h"
#include "game/brainrots/brainrot_list_manager.h"
#include "game/panels/cheat_ui.h"
#include "support/game_test.h"

namespace game {
namespace {

using support::FindElement;

class DebugPanel : public support::GameTest {
 protected:
  void PressF1() {
    engine::Input().PressKey(engine::Key::F1);
    // One step has to pass between press and release for a frame to see the key down.
    Step();
    engine::Input().ReleaseKey(engine::Key::F1);
    Run(0.5f);
  }

  void Submit(const std::string& field, std::string_view text, const std::string& button) {
    // The field is emptied first, so that what an earlier attempt typed does not mix with the new
    // text.
    support::Element("CheatUI/" + field).Get<engine::UiTextField>()->SetText("");
    Tap("CheatUI/" + field);
    engine::Input().Type(text);
    Step();
    Tap("CheatUI/" + button);
  }
};

TEST_F(DebugPanel, OpensOnlyWhenCheatsWereAskedFor) {
  Play();
  PressF1();
  EXPECT_FALSE(IsOpen<CheatUI>());
}

TEST_F(DebugPanel, TakesOnlyUsableNumbers) {
  Play({.record = support::TrainedPlayer(1'000), .cheats = true});
  PressF1();
  // Only 45 is usable, and it comes first, so a later text that was accepted would show as another
  // level.
  for (const char* text : {"45", "", "fast", "-1", "100001", "99999999999", "1.5"}) Submit("Speed level", text, "Set");
  EXPECT_EQ(Save().GetLevelSpeed(), 45);
  // From 1,000 gold, -500 leaves 500, the next three change nothing, and the last adds a number
  // too large for 64 bits.
  for (const char* text : {"-500", "", "0x10", "1e3", "100000000000000000000000"}) Submit("Amount", text, "Add");
  EXPECT_EQ(Save().GetGold().ToString(), "100000000000000000000500");
}

TEST_F(DebugPanel, GivesNoMoreGoldThanTheNextStartCanRead) {
  Play({.record = support::TrainedPlayer(), .cheats = true});
  PressF1();
  // The amount has 25,001 digits and is set directly, not typed. The gold that results is cut to
  // the longest number a save may hold.
  support::Element("CheatUI/Amount").Get<engine::UiTextField>()->SetText("1" + std::string(25'000, '0'));
  Tap("CheatUI/Add");
  EXPECT_EQ(Save().GetGold().ToString().size(), foundation::kLongestGold);
  std::vector<std::string> mended;
  EXPECT_EQ(foundation::SaveData::FromJson(Save().GetSaveData().ToJson(), &mended).playerData.gold, Save().GetGold());
  // Reading the save back must not have had to repair anything.
  EXPECT_THAT(mended, testing::IsEmpty());
}

TEST_F(DebugPanel, UnlocksSkinsAndSpawnsAnyBrainrotInTheChosenZone) {
  Play({.record = support::TrainedPlayer(), .cheats = true});
  PressF1();
  Tap("All skins");
  EXPECT_EQ(Save().GetSkinSave().unlockedSkins.size(), content::GameCatalogs().skins.skins.size());

  Tap("CheatUI/Spawn");
  Tap("Zone");
  // The third cell is the Rare zone, as the text of the button confirms below.
  finger.Tap(engine::UiRect::Of(*support::Element("List/Cells").Children()[2]).ScreenRect().Centre());
  EXPECT_EQ(TextOf("Zone"), "Rare");
  finger.Tap(engine::UiRect::Of(*support::Element("Spawn list/Cells").Children()[0]).ScreenRect().Centre());
  EXPECT_FALSE(FindElement("Spawn list"));

  const auto& commons = *BrainrotListManager::Instance->GetByRarity(catalog::BrainrotRarity::Common);
  const auto liesInTheRareZone = [](const auto& brainrot) {
    const float z = brainrot->Object().Position().z;
    return z < -132 && z > -204;
  };
  // The spawned brainrot is a common one, and the count of one shows that no other common lies in
  // the Rare zone.
  EXPECT_EQ(std::ranges::count_if(commons, liesInTheRareZone), 1);
}

TEST_F(DebugPanel, HidesTheInterfaceUntilItIsOpenedAgainAndTheBannerForGood) {
  Play({.cheats = true});
  PressF1();
  Tap("Hide interface");
  const engine::UiGroup& panels = engine::UiGroup::Of(widgets::MasterUI::Global->Object());
  EXPECT_EQ(panels.alpha, 0);
  // The same key that opens the panel brings the interface back, but not the banner.
  PressF1();
  EXPECT_EQ(panels.alpha, 1);
  EXPECT_FALSE(FindElement("Banner card"));
}

}  // namespace
}  // namespace game
