#pragma once

#include "catalog/brainrot_rarity.h"
#include "engine/scene/scene.h"
#include "game/bases/warehouse_control.h"
#include "game/player/player_control.h"
#include "support/thumbs.h"
#include "support/wave_forecast.h"

namespace support {

/// Where the scene's first `T` is.
template <class T>
engine::Vec3 PlaceOf() {
  return engine::Ref<T>(engine::CurrentScene().Find<T>())->Object().Position();
}

/// Plays the loaded game scene as a person does: it looks at the world, but acts by touches alone. Every move steps
/// the engine, and ends with both thumbs off the screen. A move that gets stuck throws.
class Pilot {
 public:
  Thumbs thumbs;
  float patience = 60;  ///< Seconds that it waits in a shelter for a gap between the waves.

  explicit Pilot(TestEngine& engine) : thumbs(engine), engine_(engine) {}

  static game::PlayerControl& Player();
  static engine::Vec3 Position() { return Player().Object().Position(); }
  static game::WarehouseControl& Base() { return *Player().Warehouse; }
  /// Units a second, with the stick pushed.
  static float Speed();

  /// Runs straight there, whatever the waves do, and stops. It jumps at walls on the course, and closes the panels
  /// that spring up on the way. False when a wave hits.
  bool RunTo(engine::Vec3 place);
  /// Runs onto a pad until its panel, such as "SpeedShopUI", opens.
  void RunInto(engine::Vec3 pad, std::string_view panel);
  /// Taps a button of the display, and lets its panel spring up.
  void Open(std::string_view button);
  /// Waits out advertisements and closes panels, until the display is back or the player is dead.
  void ClosePanels();
  /// Waits for the death panel, and chooses the base.
  void Revive();

  // On the course. Each is false when a wave hits or patience runs out.

  /// From home or a shelter, in dashes between the waves.
  bool GoToShelter(int shelter);
  /// Goes out to the zone, takes a brainrot, and ends in a shelter with it.
  bool Take(catalog::BrainrotRarity zone);
  /// Ends at the front of the base.
  bool GoHome();

  // At home.

  /// By the ramps, or by dropping off the front. The ground floor is 0.
  void GoToFloor(int floor);
  /// Onto the pedestal of a slot of its own base.
  void GoToSlot(int slot);
  /// Out of the base and along the row of bases, from where nothing stands in the way of any place on the plaza.
  void GoToPlaza(float x);
  /// In the first free slot.
  void Place();
  void Sell(int slot);
  /// Runs over every collect pad.
  void Collect();
  void BuySlot();
  /// Crosses the plaza to a pad, and leaves its panel open.
  void Visit(engine::Vec3 pad, std::string_view panel);
  void OpenSpeedShop();
  void OpenJumpShop();

 private:
  /// How near to a place it can stop: one frame's push carries a fast runner far.
  float Precision() const;
  /// Pushes the stick towards the place until `isDone`.
  bool Steer(engine::Vec3 place, const std::function<bool()>& isDone);
  /// The same as `RunTo`, but without stopping.
  bool RunPast(engine::Vec3 place);
  /// The farthest shelter on the way to `goal` that can be reached by setting off now.
  static std::optional<engine::Vec3> NextDash(int goal);
  bool TryToTake(const game::BrainrotControl& brainrot);

  TestEngine& engine_;
};

}  // namespace support
