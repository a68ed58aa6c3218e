/*
 * Plays touches on a canvas with two pads and compares what the pads hear. Each pad writes its
 * pointer actions, with its name in front, into one shared list, so the order across pads and
 * fingers can be checked. Heard returns the list and empties it. Finger does the pressing,
 * dragging and lifting, and a second one with index 1 touches at the same time.
 */
#include "engine/ui/event_trigger.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "support/fingers.h"

namespace engine {
namespace {

using support::Finger;
using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public support::EngineTest {
 protected:
  /// A square of 100 that notes what happens to it.
  SceneObject& Pad(SceneObject& parent, const std::string& name, Vec2 offset) {
    SceneObject& pad = AddElement(parent, name, Placement::Pinned(anchor::kCentre, offset, Vec2(100)));
    auto& trigger = pad.Add<EventTrigger>();
    int action = 0;
    // The position in this list is the PointerAction value, from down at 0 to click at 4, so the
    // order must match the enum.
    for (const char* what : {" down", " drag", " up", " exit", " click"}) {
      // The text is built into the closure, since name is just a reference to the caller's string.
      trigger.entries.push_back({PointerAction(action++), [this, line = name + what](auto) { heard.push_back(line); }});
    }
    return pad;
  }

  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  // Has to stay above the pads: members are initialised in this order and Pad needs the root.
  SceneObject& root = support::Make<Canvas>().Object();
  SceneObject& left = Pad(root, "left", {-200, 0});
  SceneObject& right = Pad(root, "right", {200, 0});
  Finger finger{*this};
};

TEST_F(PointerTest, EachFingerStaysWithTheElementThatItPressed) {
  Finger second(*this, 1);
  finger.Press("left");
  second.Tap("right");
  finger.Drag({400, 0}, 2);
  finger.Lift();
  // The drag leaves the left pad and ends on the right one. The left pad keeps getting the drags
  // and the release, but no click, and the right pad hears nothing of it.
  EXPECT_THAT(Heard(), ElementsAre("left down", "right down", "right up", "right click", "left drag", "left exit",
                                   "left drag", "left up"));
}

TEST_F(PointerTest, AReleaseArrivesWhateverHappenedButOnlyAnUncoveredElementIsClicked) {
  SceneObject& cover = AddElement(root, "Cover");
  UiRect::Of(cover).blocksTouches = true;
  const std::function<void()> mishaps[] = {[&] { cover.SetActive(true); }, [&] { left.SetActive(false); },
                                           [&] {
                                             cover.SetActive(true);
                                             // Comes last, because the loop has no matching
                                             // Resume.
                                             Engine::Current().Suspend();
                                           }};
  for (const auto& mishap : mishaps) {
    // Undoes the previous mishap before the next press.
    cover.SetActive(false);
    left.SetActive(true);
    finger.Press("left");
    mishap();
    finger.Lift();
    EXPECT_THAT(Heard(), ElementsAre("left down", "left up"));
  }
}

TEST_F(PointerTest, AFailingPressListenerCostsNoElementItsTouch) {
  Shared<Interface>().onPress.Add(&root, [] { throw std::runtime_error("boom"); });
  Finger second(*this, 1);
  finger.Press("left");
  second.Press("right");
  finger.Lift();
  second.Lift();
  EXPECT_THAT(Heard(), ElementsAre("left down", "right down", "left up", "left click", "right up", "right click"));
  // The listener threw once for each of the two presses, yet both pads got theirs.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("boom"), testing::HasSubstr("boom")));
}

TEST_F(PointerTest, AnElementMayBeDestroyedUnderAFinger) {
  finger.Press("left");
  left.Destroy();
  Step();
  // The finger is still down, but its element is gone: drag and release reach nobody, and the next
  // tap works as usual.
  finger.Drag({5, 0});
  finger.Lift();
  finger.Tap("right");
  EXPECT_THAT(Heard(), ElementsAre("left down", "right down", "right up", "right click"));
}

TEST_F(PointerTest, TheTopmostElementGetsTheTouch) {
  const Interface& interface = Shared<Interface>();
  const Vec2 pixel = support::CentreOf("left");
  // The middle of the screen lies between the pads, which end 150 units to either side.
  EXPECT_EQ(interface.ElementAt({640, 360}), nullptr);

  SceneObject& low = CreateObject("Low");
  low.Add<Canvas>(-1);
  Pad(low, "beneath", {-200, 0});
  // The lower canvas was created later, but its order of -1 puts it beneath.
  EXPECT_EQ(interface.ElementAt(pixel), &left);

  SceneObject& window = AddElement(root, "Window", Placement::Pinned(anchor::kCentre, {}, Vec2(50)));
  SceneObject& later = Pad(window, "later", {-200, 0});
  // The pad lies outside its window of 50 units, which doesn't matter until the window clips.
  EXPECT_EQ(interface.ElementAt(pixel), &later);

  UiRect::Of(window).clipsChildren = true;
  EXPECT_EQ(interface.ElementAt(pixel), &left);

  left.SetLocalScale(kZero);
  // Scaled to zero, the left pad has no area to be hit, so the touch falls through to the lower
  // canvas.
  EXPECT_EQ(interface.ElementAt(pixel)->name, "beneath");

  low.Add<UiGroup>().takesTouches = false;
  finger.Tap(pixel);
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace engine
