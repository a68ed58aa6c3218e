/*
 * Follows scene objects through creation, frames, reparenting, scene loads, suspension and
 * destruction. Most tests attach a Witness, which writes its callbacks into the fixture's diary,
 * then advance the engine with Step and compare the entries in order. Read empties the diary, so
 * an expectation covers just what happened since the previous Read. Creation and enabling are
 * noted at once, whereas start, frames and destruction wait for a step.
 */
#include "engine/core/event.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using support::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes each of its callbacks into a diary.
class Witness : public Component {
 public:
  // The diary is held by reference and must outlive the component.
  Witness(std::vector<std::string>& diary, FrameOrder order) : diary_(diary), order_(order) {}

 private:
  void Note(const char* what) { diary_.push_back(Object().name + " " + what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnAppQuit() override { Note("quit"); }
  FrameOrder Order() const override { return order_; }

  std::vector<std::string>& diary_;
  FrameOrder order_;
};

class SceneTest : public support::EngineTest {
 protected:
  // On return the diary already holds "create" and "enable" for the new object; tests that don't
  // want them call Read first.
  SceneObject& Watched(std::string name, FrameOrder order = FrameOrder::Default) {
    SceneObject& object = CreateObject(std::move(name));
    object.Add<Witness>(diary, order);
    return object;
  }
  std::vector<std::string> Read() { return std::exchange(diary, {}); }

  std::vector<std::string> diary;
};

TEST_F(SceneTest, AComponentLivesThroughItsCallbacksInOrder) {
  const Ref<SceneObject> object = Watched("a");
  EXPECT_THAT(Read(), ElementsAre("a create", "a enable"));
  Step();
  object->SetActive(false);
  // The repeated call changes nothing, so the diary shows a single "disable". Switching on again
  // brings "enable" but no second "start".
  object->SetActive(false);
  object->SetActive(true);
  Step();
  EXPECT_THAT(Read(), ElementsAre("a start", "a frame", "a disable", "a enable", "a frame"));

  object->Destroy();
  // Destroy is carried out during the next step: until then the Ref still holds, and the object
  // even gets one more frame before "disable" and "destroy".
  EXPECT_TRUE(object);
  Step();
  EXPECT_THAT(Read(), ElementsAre("a frame", "a disable", "a destroy"));
  EXPECT_FALSE(object);
  CreateObject("takes the freed handle");
  // Even if the new object reuses the handle, the old Ref must not reach it but throw.
  EXPECT_THROW(object->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, FramesRunInTheDeclaredOrder) {
  // Created in the reverse of the expected order, so that running in order of creation would fail.
  Watched("rest");
  Watched("mover", FrameOrder::Mover);
  Watched("input", FrameOrder::Input);
  Step();
  // Drops the create, enable and start entries together with the first frame.
  Read();
  Step();
  EXPECT_THAT(Read(), ElementsAre("input frame", "mover frame", "rest frame"));
}

TEST_F(SceneTest, APrefabIsBuiltParentedAndPlacedBeforeItsCreation) {
  struct Surveyor : Component {
    void OnCreate() override {
      parent = Object().Parent();
      position = Object().Position();
      childFound = Object().Find("c") != nullptr;
    }
    SceneObject* parent = nullptr;
    Vec3 position = kZero;
    bool childFound = false;
  };
  const Prefab prefab("p", [](SceneObject& root) {
    root.Add<Surveyor>();
    // The child is added after the Surveyor, yet its OnCreate finds it: creation callbacks wait
    // until the builder has finished.
    root.AddChild("c");
  });
  SceneObject& holder = CreateObject("holder", {10, 0, 0});
  const Surveyor& surveyor = *Instantiate(prefab, {{0, 2, 0}, kNoRotation}, &holder).Get<Surveyor>();
  EXPECT_EQ(surveyor.parent, &holder);
  // The given pose is relative to the holder: (10, 0, 0) + (0, 2, 0).
  EXPECT_THAT(surveyor.position, IsNear(Vec3(10, 2, 0), 1e-5f));
  EXPECT_TRUE(surveyor.childFound);
}

TEST_F(SceneTest, AnInactivePrefabWaitsForItsFirstActivation) {
  const Prefab prefab("p", [&](SceneObject& root) { root.AddChild("c").Add<Witness>(diary, FrameOrder::Default); });
  SceneObject& copy = InstantiateInactive(prefab);
  Step();
  EXPECT_THAT(Read(), IsEmpty());
  // Activation itself brings creation and enabling, without a step in between.
  copy.SetActive(true);
  EXPECT_THAT(Read(), ElementsAre("c create", "c enable"));
}

TEST_F(SceneTest, AChildThatLeavesWhileItsParentIsBeingSwitchedOffIsToldToo) {
  struct Evictor : Component {
    void OnDisable() override {
      // The child is switched off and taken out of the parent from within the parent's own
      // OnDisable. It must still get its notice, although it is no longer among the children when
      // that callback returns.
      SceneObject& child = *Object().Children()[0];
      child.SetActive(false);
      child.SetParent(nullptr);
    }
  };
  SceneObject& parent = support::Make<Evictor>().Object();
  Watched("child").SetParent(&parent);
  parent.SetActive(false);
  EXPECT_EQ(Read().back(), "child disable");
}

TEST_F(SceneTest, AHeldLoadWaitsAndThenReplacesAllButTheKeptObjects) {
  const Ref<SceneObject> kept = CreateObject("kept");
  kept->KeepAcrossScenes();
  const Ref<SceneObject> old = CreateObject("old");
  Scenes().Register("next", [&] {
    Watched("a");
    Watched("b");
    diary.emplace_back("built");
  });

  Scenes().LoadInBackground("next");
  // However many steps pass, a held load stops at kReady and leaves the old scene standing.
  Step(5);
  EXPECT_EQ(Scenes().Progress(), SceneLoader::kReady);
  EXPECT_TRUE(old);

  Scenes().AllowActivation();
  Step();
  // The builder runs to its end before any callback. Then each object is created and enabled in
  // turn, and all starts come before the first frame, all within one step.
  EXPECT_THAT(Read(), ElementsAre("built", "a create", "a enable", "b create", "b enable", "a start", "b start",
                                  "a frame", "b frame"));
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
}

TEST_F(SceneTest, ASuspendedGameStandsStillBetweenItsNoticesAndQuitsWithoutOtherCallbacks) {
  Watched("a");
  Step();
  Read();
  const double before = Time().now;
  Engine::Current().Suspend();
  Step(3);
  EXPECT_EQ(Time().now, before);
  Engine::Current().Resume();
  Step();
  // Ends the running engine: the object hears "quit", with neither "disable" nor "destroy" after
  // it.
  Restart();
  EXPECT_THAT(Read(), ElementsAre("a pause", "a resume", "a frame", "a quit"));
}

TEST_F(SceneTest, AnExceptionEndsOneCallbackOnly) {
  struct Thrower : Component {
    void OnFrame() override { throw std::runtime_error("boom"); }
  };
  CreateObject("thrower").Add<Thrower>();
  // Added after the thrower, so its frame follows the exception.
  Watched("a");
  Step();
  EXPECT_EQ(Read().back(), "a frame");
  // The message is kept as an error and not passed on to the caller of Step.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenTheyLeaveIt) {
  SceneObject& parent = CreateObject("parent", {10, 0, 0});
  SceneObject& child = parent.AddChild("child", {0, 0, 1});
  EXPECT_THAT(child.Position(), IsNear(Vec3(10, 0, 1), 1e-5f));
  parent.SetRotation(YawRotation(90));
  parent.SetLocalScale(Vec3(2));
  // A yaw of 90 degrees turns the local offset (0, 0, 1) to +x and the scale doubles it: 10 + 2 =
  // 12.
  EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0), 1e-5f));

  // A parent under its own child would close a loop, so this is refused and nothing moves.
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);
  child.SetParent(nullptr);
  EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0), 1e-5f));
  EXPECT_THAT(child.Forward(), IsNear(kRight, 1e-5f));
  EXPECT_EQ(child.Scale(), Vec3(2));
}

TEST_F(SceneTest, AnEventKnowsItsListenersByOwnerAndMethodAndDropsThoseOfTheDead) {
  struct Counter : Component {
    void AddOne() { total += 1; }
    void AddAmount(int amount) { total += amount; }
    int total = 0;
  };
  Event<int> event;
  auto& counter = support::Make<Counter>();
  event.Add(&counter, &Counter::AddOne);
  event.Add(&counter, &Counter::AddAmount);
  event.Add(&counter, &Counter::AddAmount);
  event.Remove(&counter, &Counter::AddAmount);
  event.Raise(10);
  // AddAmount was added twice and removed once, so one entry is left: 1 + 10. AddOne is called
  // without the event's argument.
  EXPECT_EQ(counter.total, 11);

  // A lambda has no method to be removed by; it goes with its owner.
  event.Add(&counter, [] { ADD_FAILURE() << "called after its owner's end"; });
  counter.Object().Destroy();
  Step();
  event.Raise(10);
}

}  // namespace
}  // namespace engine
