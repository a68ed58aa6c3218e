/*
 * Puts the control set into one dialog and checks it at several screen shapes, both by geometry
 * and by a captured picture. BuildGallery fills the dialog through AddControls and AddTiles and is
 * handed to the panel router, which must be instantiated before the panel can be shown. The test
 * then walks the live elements of that panel.
 */
#include "content/ui/controls.h"
#include "content/ui/dialog.h"
#include "content/ui/shell.h"
#include "engine/ui/pointer_router.h"
#include "support/fingers.h"
#include "support/test_screen.h"
#include "widgets/master_ui.h"

namespace content::ui {
namespace {

/// A panel with every widget on it.
class Gallery : public widgets::ScreenUI {};

void AddControls(SceneObject& parent) {
  SceneObject& column = Column(parent, {.gap = 12, .across = Align::Stretch});
  SceneObject& switches = Well(column);
  Icon(switches, "music-note");
  BodyText(switches, "Music");
  Spacer(switches);
  Toggle(switches, "Music").SetOn(true);
  Toggle(switches, "Sound");
  Slider(Well(column), "Zoom", 440).SetValue(0.6f);

  SceneObject& fields = Row(column, {.gap = 12});
  TextField(fields, "Amount", 220);
  DropDown(fields, "Rarity", 244).SetOptions({"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic"});

  engine::UiSlider& bar = ProgressBar(column, {0, 44});
  // Matches the label below: 35 of 50 is 0.7.
  bar.SetValue(0.7f);
  Label(bar.Object(), "35/50", {.size = kSmallText});
  BodyText(column, "A long line of text wraps at the width that it is given.",
           {.size = kSmallText, .width = 440, .wrap = true});
}

void AddTiles(SceneObject& parent) {
  // Eight tiles of 140 in two columns need at least 560 of height, more than the 390 in view, so
  // the grid has something to scroll.
  SceneObject& cells = ScrollGrid(Well(parent, engine::Flow::Row, {}), {330, 390}, {140, 140}, 2);
  for (const char* icon : {"fish", "duck", "cat", "bug", "owl", "pig", "cow", "panda"}) {
    SceneObject& tile = Card(cells, Tone::Plain, engine::Flow::Column, {.gap = 0});
    Icon(tile, icon, 80, CurrentTheme().Of(Tone::Sea).top);
    BodyText(tile, icon, {.size = kSmallText});
  }
}

void BuildGallery(SceneObject& root) {
  SceneObject& body = Dialog(root.Add<Gallery>(), {.title = "Every Widget", .icon = "settings"}).body;
  SceneObject& top = Row(body, {.across = Align::Start});
  AddControls(top);
  AddTiles(top);

  SceneObject& buttons = Row(body, {.padding = {0, 8}});
  TextButton(buttons, "12.5K", {.tone = Tone::Go, .icon = "cash", .width = 200});
  TextButton(buttons, "Free", {.tone = Tone::Reward, .icon = "movie"});
  TextButton(buttons, "Equip");
  IconButton(buttons, "tshirt-crew", {.caption = "Skins"});
  RingButton(buttons, "currency-usd", {.tone = Tone::Danger});
  // Pinned to the root instead of the dialog's body, so the corner is that of the whole panel.
  Pin(Chip(root, "cash", "$1.2M", CurrentTheme().gold), anchor::kBottomLeft, {8, 8});
}

using GalleryTest = support::EngineTest;

// Leaves its pictures in the temporary folder, for whoever changes the theme.
TEST_F(GalleryTest, EveryWidgetIsOnTheScreenAndLargeEnoughForAFinger) {
  support::TestScreen screen;
  engine::Instantiate(PanelRouterPrefab({{"Gallery", BuildGallery}}));
  widgets::MasterUI::Global->Show<Gallery>();
  // Gives the panel time to open before anything is measured.
  Run(1);

  // These are 16:9, 4:3 and 20:9.
  for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2400, 1080)}) {
    // No frame runs between this and the ScreenRect calls, so the rectangles must follow the new
    // size at once.
    engine::CurrentDevice().screenSize = size;
    const engine::Rect whole{Vec2(0), size};
    for (engine::UiRect* element : support::Element("Gallery").GetAllInChildren<engine::UiRect>()) {
      // Elements that take no touches need not be finger-sized. The progress bar is left out by
      // name.
      if (!engine::PointerRouter::Listens(element->Object()) || element->Object().name == "Progress") continue;
      const engine::Rect rect = element->ScreenRect();
      EXPECT_TRUE(whole.Contains(rect.min) && whole.Contains(rect.max)) << element->Object().name;
      // The shorter side must reach 9% of the screen height, which is 64.8 pixels at 720.
      EXPECT_GE(std::min(rect.Size().x, rect.Size().y), 0.09f * size.y) << element->Object().name;
    }

    const host::Image image = screen.Capture();
    // A point slightly inside the corner, 18 pixels at a height of 720, where bare paper should
    // show.
    const Vec2 paperCorner = engine::UiRect::Of(support::Element("Body")).ScreenRect().min + size.y / 40;
    EXPECT_THAT(image.At(paperCorner), support::IsColorNear(CurrentTheme().paper, 0.01f));
    image.Save(fmt::format("{}tidehaul_widgets_{}x{}.png", testing::TempDir(), size.x, size.y));
  }
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << "every icon must exist";
}

}  // namespace
}  // namespace content::ui
