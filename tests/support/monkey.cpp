/*
 * Feeds a running game random touches, keys and device changes, with its choices drawn from one
 * seeded generator. Upset sets the conditions, and Act does one thing and lets time pass. Fingers,
 * pauses and screen sizes outlast the action that set them, so their effects pile up until Calm
 * clears them.
 */
#include "support/monkey.h"

#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"
#include "game/bases/game_control.h"
#include "game/bases/warehouse_control.h"
#include "game/brainrots/brainrot_control.h"
#include "game/player/interactable_base.h"
#include "game/player/player_control.h"
#include "game/zones/player_zones.h"
#include "game/zones/trigger_zone_with_delay.h"
#include "providers/local/local_providers.h"

namespace support {
namespace {

using engine::CurrentDevice;
using engine::Input;
using engine::Key;
using engine::Vec2;

constexpr int kFirstFinger = 20;
constexpr int kStickFinger = 30;
constexpr int kTapFinger = 31;

// Repeating a choice gives it more weight: 0 comes up half the time in {0, 0, 0.3, 2}. The
// reference lasts only as long as the braced list, to the end of the calling expression, so
// callers copy the value at once.
template <class T>
const T& AnyOf(engine::RandomNumbers& random, std::initializer_list<T> choices) {
  return choices.begin()[random.Index(choices.size())];
}

/// Null when the scene has none that is active.
template <class T>
engine::SceneObject* AnyWith(engine::RandomNumbers& random) {
  const std::vector<T*> all = engine::CurrentScene().FindAll<T>();
  // T may be an interface that does not derive from Component, hence the dynamic cast.
  return all.empty() ? nullptr : &dynamic_cast<engine::Component&>(*all[random.Index(all.size())]).Object();
}

}  // namespace

void Monkey::Upset() {
  engine_.frameTime = AnyOf(random_, {1.0f / 60, 1.0f / 30, 1.0f / 120, 0.1f});
  auto& outside = engine::Shared<providers::LocalProviders>();
  for (providers::Script* script :
       {&outside.mediation.load, &outside.mediation.display, &outside.directAds.load, &outside.directAds.display}) {
    script->delay = AnyOf(random_, {0.0f, 0.0f, 0.3f, 2.0f});
    // The share is drawn once for each script, and then every request draws against it. The lambda
    // uses this monkey's generator, so the monkey must outlive the use of the scripts.
    script->fails = [this, share = AnyOf(random_, {0.0f, 0.0f, 0.5f})](std::string_view) {
      return random_.Float() < share;
    };
  }
  outside.mediation.rewardDelay = AnyOf(random_, {0.0f, 1.0f, 3.0f});
}

float Monkey::Act() {
  const double before = engine::Time().now;
  const auto action =
      AnyOf(random_, {&Monkey::MoveAFinger, &Monkey::MoveAFinger, &Monkey::PushTheStick, &Monkey::PushTheStick,
                      &Monkey::TapAControl, &Monkey::TapAControl, &Monkey::TapAControl, &Monkey::PressAKey,
                      &Monkey::PressAKey, &Monkey::JumpToSomething, &Monkey::MeddleWithTheDevice});
  (this->*action)();
  // One frame at least, so that the game sees the input even when the pause drawn next is 0.
  engine_.Step();
  engine_.Run(AnyOf(random_, {0.0f, 0.05f, 0.2f, 0.7f}));
  return static_cast<float>(engine::Time().now - before);
}

void Monkey::Calm() {
  // The range also covers the stick and the tap finger, and passes over ids that nothing uses.
  for (int finger = kFirstFinger; finger <= kTapFinger; ++finger) Input().LiftFinger(finger);
  SetPaused(false);
  CurrentDevice().network = engine::Network::LocalNetwork;
  CurrentDevice().screenSize = {1280, 720};
  engine_.frameTime = 1.0f / 60;
}

Vec2 Monkey::AnyPixel() { return Vec2{random_.Float(), random_.Float()} * CurrentDevice().screenSize; }

void Monkey::MoveAFinger() {
  const int finger = kFirstFinger + random_.Int(0, kFingers);
  const int move = random_.Int(0, 3);
  if (move == 0) Input().PressFinger(finger, AnyPixel());
  if (move == 1) Input().MoveFinger(finger, AnyPixel());
  if (move == 2) Input().LiftFinger(finger);
}

void Monkey::PushTheStick() {
  // Lifted first, so each push starts afresh. In four calls out of ten the stick then stays free;
  // otherwise it is held through the actions that follow.
  Input().LiftFinger(kStickFinger);
  if (random_.Float() < 0.4f) return;
  Input().PressFinger(kStickFinger, AnyPixel() * 0.3f);
  Input().MoveFinger(kStickFinger, AnyPixel() * 0.3f);
}

void Monkey::TapAControl() {
  engine::SceneObject* control = AnyWith<engine::PointerListener>(random_);
  if (!control) return;
  Input().PressFinger(kTapFinger, engine::UiRect::Of(*control).ScreenRect().Centre());
  engine_.Run(AnyOf(random_, {0.0f, 0.0f, 0.0f, 0.7f}));
  Input().LiftFinger(kTapFinger);
}

void Monkey::PressAKey() {
  // The whole list is built before the choice, so a random key is drawn even when E or P wins.
  const Key key =
      AnyOf(random_, {Key::E, Key::E, Key::P, static_cast<Key>(random_.Index(static_cast<size_t>(Key::Count)))});
  Input().PressKey(key);
  Input().ReleaseKey(key);
}

void Monkey::JumpToSomething() {
  auto& player = *game::GameControl::Global->Player->Get<game::PlayerControl>();
  const auto& slots = player.Warehouse->Slots();
  engine::SceneObject* ownSlot = &slots[random_.Index(slots.size())]->Object();
  engine::SceneObject* target =
      AnyOf(random_, {AnyWith<game::BrainrotControl>(random_), AnyWith<game::InteractableBase>(random_),
                      AnyWith<game::PanelZone>(random_), ownSlot, ownSlot});
  // The scene may hold nothing of the chosen kind, and a suspended engine is left alone.
  if (!target || !target->ActiveInScene() || engine::Engine::Current().Suspended()) return;
  player.Mover().SetPosition(target->Position());
  // The frames let the game notice the new position before a key is pressed there.
  engine_.Step(2);
  PressAKey();
}

void Monkey::MeddleWithTheDevice() {
  const int mischief = random_.Int(0, 8);
  SetPaused(mischief == 0);
  CurrentDevice().network = mischief == 1 ? engine::Network::NotReachable : engine::Network::CarrierData;
  if (mischief == 2) CurrentDevice().screenSize = AnyOf<Vec2>(random_, {{1024, 768}, {2400, 1080}, {300, 900}, {0, 0}});
  // An odd screen size lasts over several calls, until a draw above 4 or Calm restores it.
  if (mischief > 4) CurrentDevice().screenSize = {1280, 720};
}

void Monkey::SetPaused(bool paused) {
  // Does nothing when the state stays the same, so Suspend and Resume strictly alternate.
  if (std::exchange(paused_, paused) == paused) return;
  paused ? engine::Engine::Current().Suspend() : engine::Engine::Current().Resume();
}

}  // namespace support
