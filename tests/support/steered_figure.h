#pragma once

#include "character/controllers/halv_player_controller.h"
#include "content/character_rig.h"
#include "content/figure.h"
#include "engine/graphics/camera.h"
#include "support/solids.h"
#include "support/test_engine.h"

namespace support {

/// A floor, a main camera that looks along +z, and the means to put a real figure there and steer it.
class SteeredFigureTest : public EngineTest {
 protected:
  using Builder = std::function<void(engine::SceneObject&)>;

  SteeredFigureTest() { AddFloor(); }

  /// The figure with all its ground and air abilities, and whatever `addMore` gives it; it has settled on return.
  template <class Controller = character::HalvPlayerController>
  void Spawn(
      const Builder& addMore = [](auto&) {}, const Builder& addBody = content::AddCharacterBody) {
    figure = engine::Instantiate({"Figure", [&](engine::SceneObject& root) {
                                    root.tag = "Player";
                                    content::AddFigure(root);
                                    addBody(root);
                                    content::AddRunAndJump(root);
                                    content::AddStances(root);
                                    root.Add<Controller>();
                                    addMore(root);
                                  }});
    Run(0.3f);
  }

  template <class T>
  T& Part() const {
    return *engine::Ref<T>(figure->Get<T>());
  }
  template <class Ability>
  bool Doing() const {
    return dynamic_cast<Ability*>(Part<character::AbilityScheduler>().CurrentAbility()) != nullptr;
  }

  engine::Vec3 Position() const { return figure->Position(); }
  void Stick(float x, float y) { figure->Send("OnMove", engine::Vec2(x, y)); }
  void Send(std::string_view message, bool pressed = true) { figure->Send(message, pressed); }

  /// Runs on, and returns the figure's mean velocity.
  engine::Vec3 MeasureVelocity(float seconds = 0.5f) {
    const engine::Vec3 start = Position();
    Run(seconds);
    return (Position() - start) / seconds;
  }

  /// Runs on, and returns the figure's greatest height.
  float MeasurePeak(float seconds = 1.5f) {
    float peak = Position().y;
    for (float time = 0; time < seconds; time += frameTime) {
      Step();
      peak = std::max(peak, Position().y);
    }
    return peak;
  }

  engine::Camera& camera = engine::CreateObject("Main camera", {0, 3, -8}).Add<engine::Camera>();
  engine::Ref<engine::SceneObject> figure;
};

}  // namespace support
