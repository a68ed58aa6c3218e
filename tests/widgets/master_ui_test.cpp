/*
 * Drives the panel router through showing, replacing, hiding and fading panels. Small panel
 * classes write each of their callbacks to a shared journal, and the tests compare that journal
 * with the order they expect. The fixture registers the panels as resources before it makes the
 * router, which builds them from there and from its own list. Taking the journal empties it, so
 * each check sees only what happened since the one before.
 */
#include "widgets/master_ui.h"

#include "content/ui/dialog.h"
#include "content/ui/shell.h"
#include "engine/ui/pointer.h"
#include "support/test_engine.h"

namespace widgets {
namespace {

using engine::Prefab;
using testing::Contains;
using testing::ElementsAre;

struct Journal {
  std::vector<std::string> lines;
};

class NotedPanel : public ScreenUI {
 public:
  // Runs the base class first, since the fade and the card tested below belong to ScreenUI.
  void OnShow() override {
    ScreenUI::OnShow();
    Note("show");
  }
  void OnHide() override { Note("hide"); }

 protected:
  void OnEnable() override { Note("on"); }
  void OnDisable() override { Note("off"); }

 private:
  void Note(const char* what) { engine::Shared<Journal>().lines.push_back(Object().name + ' ' + what); }
};

class Home : public NotedPanel {};
// ScreenUI is not the first base here, so a lookup that reuses the object's address without a
// proper cast would go wrong.
class Shop : public engine::PointerListener, public NotedPanel {};
class Settings : public NotedPanel {};
class Offline : public NotedPanel {};
// Never registered, so the router has no panel of this type.
class Stranger : public ScreenUI {};

template <class T>
Prefab Panel(std::string name, bool modal, int priority) {
  // Captures by value, because the builder runs after this function has returned.
  return {name, [=](engine::SceneObject& root) {
            T& panel = root.Add<T>();
            panel.IsModal = modal;
            panel.priority = priority;
            content::ui::Dialog(panel, {.title = name});
          }};
}

class MasterUITest : public support::EngineTest {
 protected:
  static MasterUI& Build() {
    // Goes in twice, as a resource and in the router's own list, and must still give one panel.
    const Prefab home = Panel<Home>("Home", false, 7);
    engine::Resources().Add("UI/Home", home);
    engine::Resources().Add("UI/Settings", Panel<Settings>("Settings", true, 0));
    engine::Resources().Add("UI/Shop", Panel<Shop>("Shop", false, 7));
    engine::Instantiate(content::PanelRouterPrefab({Panel<Offline>("Offline", true, 5), home}));
    return *MasterUI::Global;
  }

  // Returns the lines and leaves the journal empty.
  static std::vector<std::string> Noted() { return std::exchange(engine::Shared<Journal>().lines, {}); }

  MasterUI& router = Build();
};

TEST_F(MasterUITest, MakesEachPanelOnceInPaintingOrderAndKeepsTheFirstRouter) {
  const engine::Ref<engine::SceneObject> second = engine::Instantiate(content::PanelRouterPrefab());
  // The spare router is gone only after a frame, and the Ref to it then turns false.
  Step();
  EXPECT_FALSE(second);

  std::vector<std::string> names;
  for (const engine::SceneObject* panel : router.screenParent->Children()) names.push_back(panel->name);
  // Modal panels come last although their priorities, 0 and 5, are below the 7 of the others.
  // Among themselves the lower priority is painted first.
  EXPECT_THAT(names, ElementsAre("Home", "Shop", "Settings", "Offline"));
  EXPECT_THAT(Noted(), testing::IsEmpty());
  // A shared base class finds the first panel in that order that derives from it.
  EXPECT_EQ(router.Get<NotedPanel>(), router.Get<Home>());
  EXPECT_EQ(router.Get<Shop>()->Object().name, "Shop");
}

TEST_F(MasterUITest, APanelReplacesTheLastButAModalOneStaysOnTop) {
  router.Show<Home>();
  router.Show<Home>();
  // Showing an open panel again repeats OnShow() but does not enable it a second time.
  EXPECT_THAT(Noted(), ElementsAre("Home on", "Home show", "Home show"));
  EXPECT_FALSE(router.IsShowDialog());

  router.Get<Home>()->ShowScreenByName("Settings");
  router.Show("Shop");
  // Home is fully hidden before Shop comes on, while the modal Settings stays. A panel is switched
  // off before its OnHide() is called.
  EXPECT_THAT(Noted(), ElementsAre("Settings on", "Settings show", "Home off", "Home hide", "Shop on", "Shop show"));
  EXPECT_TRUE(router.IsShowDialog());
  EXPECT_THAT(TakeInfos(), Contains("Show() - Screen type 'Settings' is open"));

  router.Get<Settings>()->HideScreen();
  EXPECT_THAT(Noted(), ElementsAre("Settings off", "Settings hide"));
  EXPECT_FALSE(router.IsShowDialog());
}

TEST_F(MasterUITest, AnUnknownPanelIsAnErrorThatOnlyRefreshesTheModalFlag) {
  // Opened behind the router's back, so the flag stays false until the next Show(), even a failing
  // one, works it out again.
  router.Get<Settings>()->Object().SetActive(true);
  EXPECT_EQ(router.Get<ScreenUI>(), nullptr);
  EXPECT_FALSE(router.IsShowDialog());
  router.Show<Stranger>();
  EXPECT_TRUE(router.IsShowDialog());
  // Names are matched with their case, so this is not Home.
  router.Show("home");
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Show() - Screen type 'ScreenUI' not found", "Show() - Screen type 'Stranger' not found",
                          "Show() - Screen name 'home' not found"));
}

TEST_F(MasterUITest, EveryModalPanelClosesAtOnce) {
  const std::function<void()> ways[] = {[&] { router.HideAllDialog(); },
                                        [] { engine::Input().PressKey(engine::Key::P); }};
  // Stays open underneath. It must not appear among the panels closed below, since it is not
  // modal.
  router.Show<Home>();
  for (const auto& closeAll : ways) {
    router.Show<Settings>();
    router.Show<Offline>();
    // Drops the lines written by the two Show() calls.
    Noted();
    closeAll();
    // The key is only noticed when a frame runs; the direct call gets the same step.
    Step();
    EXPECT_THAT(Noted(), testing::UnorderedElementsAre("Settings off", "Settings hide", "Offline off", "Offline hide"));
    EXPECT_FALSE(router.IsShowDialog());
  }
}

TEST_F(MasterUITest, TheBackgroundFadesInOnGameTimeButTheCardOpensRegardless) {
  const ScreenUI& panel = *router.Get<Offline>();
  engine::Time().scale = 0;
  router.Show<Offline>();
  EXPECT_LT(panel.popupAnimator->Object().LocalScale().x, 1);
  // A second of real time opens the card completely, while the background has not begun to fade
  // in.
  Run(1);
  EXPECT_EQ(panel.bg->alpha, 0);
  EXPECT_EQ(panel.popupAnimator->Object().LocalScale().x, 1);

  engine::Time().scale = 1;
  // The fade ends between 0.45 and 0.55 seconds of game time.
  Run(0.45f);
  EXPECT_LT(panel.bg->alpha, 1);
  Run(0.1f);
  EXPECT_EQ(panel.bg->alpha, 1);
}

TEST_F(MasterUITest, ATransitShowsThePanelBehindTheCover) {
  router.ShowTransit<Shop>();
  // The panel goes live at about 0.3 seconds, when the cover is opaque, so the change is not seen.
  // The cover needs as long again to clear.
  ASSERT_TRUE(RunUntil([&] { return router.Get<Shop>()->Live(); }));
  EXPECT_NEAR(engine::Time().now, 0.3, 0.02);
  EXPECT_EQ(router.transition->alpha, 1);
  ASSERT_TRUE(RunUntil([&] { return !router.transition->Live(); }));
  EXPECT_NEAR(engine::Time().now, 0.6, 0.04);
}

}  // namespace
}  // namespace widgets
