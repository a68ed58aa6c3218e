/*
 * Posts to one topic and reads the order of calls from a string. The listeners share that string
 * and add their own letter to it, and Post returns and empties it.
 */
#include "foundation/events/observer.h"

#include "support/test_engine.h"

namespace foundation {
namespace {

struct Ear : engine::Referable {
  Ear(std::string& record, char name) : heard(record), letter(name) {}
  void Hear() { heard += letter; }
  void HearTwice() { heard.append(2, letter); }

  std::string& heard;
  char letter;
};

class ObserverTest : public support::EngineTest {
 protected:
  std::string Post() {
    bus.Notify("topic");
    return std::exchange(heard, {});
  }

  Observer& bus = Observer::Instance();
  // Declared before the ears, which keep a reference to it.
  std::string heard;
  Ear a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
};

TEST_F(ObserverTest, AListenerIsKnownByOwnerAndMethodAndANewOneTakesTheFreedPlace) {
  bus.AddObserver("topic", {&a, &Ear::Hear});
  bus.AddObserver("topic", {&a, &Ear::Hear});
  bus.AddObserver("topic", {&b, &Ear::Hear});
  bus.RemoveObserver("topic", {&b, &Ear::HearTwice});
  // The second, identical registration of a had no effect, and removing HearTwice left Hear of b
  // in place.
  EXPECT_EQ(Post(), "ab");
  bus.RemoveObserver("topic", {&a, &Ear::Hear});
  bus.AddObserver("topic", {&c, &Ear::Hear});
  EXPECT_EQ(Post(), "cb");
}

TEST_F(ObserverTest, ChangesDuringAPostNeitherSkipNorRepeatAndTheDeadAreNotCalled) {
  // An optional lets the listener's life end in the middle of the test, by reset.
  std::optional<Ear> mortal(std::in_place, heard, 'm');
  bus.AddObserver("topic", {&a, &Ear::Hear});
  bus.AddObserver("topic", {&*mortal, [&] {
                              bus.RemoveObserver("topic", {&a, &Ear::Hear});
                              bus.AddObserver("topic", {&c, &Ear::Hear});
                              bus.AddObserver("topic", {&a, &Ear::Hear});
                              mortal->Hear();
                            }});
  bus.AddObserver("topic", {&b, &Ear::Hear});
  // In this post a is not called again and c is not called yet, although both were added while it
  // ran.
  EXPECT_EQ(Post(), "amb");
  mortal.reset();
  // c took the place that a had freed at the front, a went to the end, and the dead listener
  // between them is passed over.
  EXPECT_EQ(Post(), "cba");
}

}  // namespace
}  // namespace foundation
