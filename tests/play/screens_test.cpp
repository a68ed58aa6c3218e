/*
 * Opens the game's screens in three screen shapes and measures what is on them. Anything that
 * takes a finger must be large enough, and it and any text must lie within the screen and clear of
 * the banner. Inspect does the measuring on whatever is open at a given path, and InspectPanel
 * wraps it with opening a panel, filling it in and going back to play. The parameter of the suite
 * is the screen size, which must be set before the game starts.
 */
#include <fmt/format.h>

#include "content/catalogs.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/hud/in_game_ui.h"
#include "game/hud/sub_ui.h"
#include "game/panels/ads_break_ui.h"
#include "game/panels/cheat_ui.h"
#include "game/panels/dead_ui.h"
#include "game/panels/inventory_ui.h"
#include "game/panels/jump_shop_ui.h"
#include "game/panels/no_internet_ui.h"
#include "game/panels/rebirth_ui.h"
#include "game/panels/setting_ui.h"
#include "game/panels/speed_shop_ui.h"
#include "game/panels/success_ui.h"
#include "support/game_test.h"
#include "support/test_screen.h"

namespace game {
namespace {

using engine::Rect;
using engine::SceneObject;
using engine::UiRect;
using engine::Vec2;

// The comparison is strict, so rectangles that merely touch do not overlap: 0 to 10 and 10 to 20
// share the edge 10, and 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
  return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

// A slider without a handle merely shows a value, so it counts as untouchable even though it
// listens.
bool TakesAFinger(SceneObject& element) {
  const auto* slider = element.Get<engine::UiSlider>();
  return engine::PointerRouter::Listens(element) && (!slider || slider->handle);
}

/// With the environment variable TIDEHAUL_PICTURES naming a folder, it also leaves a picture of each screen there.
class Screens : public support::GameTest, public testing::WithParamInterface<Vec2> {
 protected:
  Screens() { engine::CurrentDevice().screenSize = GetParam(); }

  void Inspect(std::string_view path) {
    for (UiRect* element : support::Element(path).GetAllInChildren<UiRect>()) {
      SceneObject& object = element->Object();
      SCOPED_TRACE(fmt::format("{}: {}", path, object.name));
      if (TakesAFinger(object)) ExpectLargeEnough(element->ScreenRect());
      // Content of a grid can be scrolled into view, so there only the size is checked, not the
      // place.
      const bool scrolls = object.GetInParent<engine::UiGrid>();
      if (!scrolls && (TakesAFinger(object) || object.Get<engine::UiText>())) ExpectInView(element->ScreenRect());
    }
    SavePicture(path);
  }

  template <class Panel>
  void InspectPanel(const std::function<void(Panel&)>& fillIn = [](Panel&) {}) {
    Panel& panel = Open<Panel>();
    fillIn(panel);
    Inspect(panel.Object().name);
    // A modal panel is hidden first, then the display is opened again, so that the next panel
    // starts from the same state.
    if (panel.IsModal) panel.HideScreen();
    Open<InGameUI>();
  }

 private:
  static void ExpectLargeEnough(const Rect& rect) {
    // The shorter side must be at least 9% of the screen height: 64.8 on a screen 720 high, 97.2
    // on one of 1080.
    EXPECT_GE(std::min(rect.Size().x, rect.Size().y), 0.09f * GetParam().y);
  }

  static void ExpectInView(const Rect& rect) {
    // Leaves one unit of slack on all sides, so that rounding in the layout does not count as a
    // cut.
    const Rect whole{Vec2(-1), GetParam() + 1.0f};
    EXPECT_TRUE(whole.Contains(rect.min) && whole.Contains(rect.max)) << "is cut off";
    // A full-screen card hides the banner, so being under the banner does not matter then.
    if (!support::FindElement("Banner card") || Providers().stage.Card()) return;
    EXPECT_FALSE(Overlap(rect, UiRect::Of(support::Element("Banner card/Plate")).ScreenRect()))
        << "is under the banner";
  }

  void SavePicture(std::string_view name) {
    const char* folder = std::getenv("TIDEHAUL_PICTURES");
    if (!folder) return;
    // Made on first use, so a run that wants no pictures never creates a drawing screen.
    if (!screen_) screen_.emplace();
    screen_->Draw();  // Effects on letters start from the layout that this makes.
    Step();
    screen_->Capture().Save(fmt::format("{}/{}x{} {}.png", folder, GetParam().x, GetParam().y, name));
  }

  std::optional<support::TestScreen> screen_;
};

TEST_P(Screens, OfTheStartFitAndSuitAFinger) {
  // Makes the consent form appear, which is the first screen to inspect.
  Boot({.remoteValues = R"({"consent_form_required": true})"});
  Run(0.5f);
  Inspect("Consent form");
  Tap("Yes");
  Inspect("Loading screen");
  FinishLoading();
  Inspect("Overlay");

  Save().NextStepTutorial();
  Save().NextStepTutorial();
  Open<SpeedShopUI>();
  Inspect("SpeedShopUI");
  // The free offer brings up an advertisement, and that card is a screen to inspect too.
  Tap("Offer 5/Free");
  Inspect("Full-screen card");
}

TEST_P(Screens, OfEveryPanelFitAndSuitAFinger) {
  foundation::SaveData record = support::TrainedPlayer(123'456);
  record.playerData.lvJump = 3;
  Play({.record = record});
  SubUI::Instance->SetNameTextZone(catalog::BrainrotRarity::Legendary);
  InspectPanel<InGameUI>([](InGameUI& display) {
    // The drop button and the prompt are switched on by hand, so that they are measured along with
    // the rest of the display.
    display.SetButtonDrop(true);
    display.PromptInteract("Press [E] to Take", Player().Position() + engine::kUp, InteractUIType::Catch);
  });
  SubUI::Instance->CancelNameTextZone();

  engine::Preferences().SetInt("NextRewardIndex", 2);
  InspectPanel<AdsBreakUI>();
  InspectPanel<JumpShopUI>();
  InspectPanel<RebirthUI>();
  InspectPanel<SettingUI>();
  InspectPanel<RatingUI>();
  InspectPanel<DeadUI>();
  InspectPanel<NoInternetUI>();
  InspectPanel<CheatUI>();
  InspectPanel<SuccessUI>([](SuccessUI& panel) {
    panel.Setup(*content::GameCatalogs().brainrots.GetBrainrotByRarity(catalog::BrainrotRarity::Legendary));
  });

  Tap("Skins");
  Tap(content::GameCatalogs().skins.skins.at(1).id);
  Run(2);
  Inspect("InventoryUI");
  Open<InGameUI>();

  Open<CheatUI>();
  Tap("CheatUI/Spawn");
  Inspect("Spawn list");
  // Gathers the warnings of the whole walk, so a missing icon on an earlier screen shows up here.
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << "every icon must exist";
}

// The shapes are 16:9, 4:3 and 20:9, so a layout is tried both narrower and wider than the first.
INSTANTIATE_TEST_SUITE_P(Shapes, Screens, testing::Values(Vec2(1280, 720), Vec2(1024, 768), Vec2(2400, 1080)));

}  // namespace
}  // namespace game
