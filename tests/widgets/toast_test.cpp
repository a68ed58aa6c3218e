/*
 * Checks when a toast appears, is replaced and disappears, using the real prefab. The fixture
 * freezes scaled time, so only real time can end a toast. Tests read the result through Showing,
 * which treats a hidden container as empty whatever its label holds.
 */
#include "content/ui/shell.h"
#include "support/test_engine.h"
#include "widgets/toast/toast_ui_script.h"

namespace widgets {
namespace {

class ToastTest : public support::EngineTest {
 protected:
  ToastTest() {
    // Shown before the prefab exists, this toast must be dropped: the first test finds neither its
    // text nor its log line.
    ToastUIScript::ShowToast("Nobody is there to show this");
    engine::Instantiate(content::ToastPrefab());
    Step();
    engine::Time().scale = 0;
  }

  static std::string Showing() {
    const ToastUIScript& toast = *ToastUIScript::Instance;
    return toast.goContainer->Active() ? toast.txtContent->GetText() : "";
  }
};

TEST_F(ToastTest, ANewToastReplacesTheLastAndStaysItsFullRealTime) {
  EXPECT_EQ(Showing(), "");
  ToastUIScript::ShowToast("First");
  Run(1);
  ToastUIScript::ShowToast("The second");
  // The second toast is now 2.45 seconds old and the first would be 3.45, so a leftover timer from
  // the first would have hidden it.
  Run(2.45f);
  EXPECT_EQ(Showing(), "The second");
  Run(0.1f);
  EXPECT_EQ(Showing(), "");
  EXPECT_THAT(TakeInfos(), testing::ElementsAre("ToastUI: First", "ToastUI: The second"));

  const ToastUIScript& toast = *ToastUIScript::Instance;
  EXPECT_EQ(toast.rectGlow->size, toast.txtContent->PreferredSize() * 2.4f);
  EXPECT_EQ(toast.txtContent->Style().size, engine::Resources().Find<ToastUISo>("ToastUIConfig")->FontSize);
}

TEST_F(ToastTest, AToastCanBeColouredOrDelayed) {
  ToastUIScript::ShowToast(std::string("Later"), 1);
  ToastUIScript::ShowToast("Now", engine::Color::FromHex(0xff0a7f));
  // At 0.95 seconds the delayed toast is still waiting; at 1.05 it replaces the newer one.
  Run(0.95f);
  EXPECT_EQ(Showing(), "<color=#FF0A7FFF>Now</color>");
  Run(0.1f);
  EXPECT_EQ(Showing(), "Later");
}

}  // namespace
}  // namespace widgets
