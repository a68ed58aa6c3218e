/*
 * Looks up interface elements by path, the last drawn first, and turns presses, drags and lifts
 * into touch input. The engine steps after each change, so the game sees every stage of a gesture
 * in a frame of its own.
 */
#include "support/fingers.h"

#include "engine/graphics/text.h"
#include "engine/ui/interface.h"
#include "engine/ui/ui_rect.h"

namespace support {
namespace {

constexpr float kButtonDelay = 0.15f;

engine::SceneObject* FindFrom(engine::SceneObject& object, std::string_view path) {
  if (!object.Active()) return nullptr;
  if (object.name == path) return &object;
  // A matched ancestor is cut off for everything below it: under "Shop", "Shop/Close" becomes
  // "Close", which may then lie at any depth. The slash keeps "Shop" from matching
  // "Shopping/Close".
  if (path.starts_with(object.name + '/')) path.remove_prefix(object.name.size() + 1);

  const auto children = object.Children();
  // Backwards, because later siblings are drawn over earlier ones.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (engine::SceneObject* found = FindFrom(**child, path)) return found;
  }
  return nullptr;
}

}  // namespace

engine::SceneObject* FindElement(std::string_view path) {
  const auto canvases = engine::Shared<engine::Interface>().Canvases();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (engine::SceneObject* found = FindFrom((*canvas)->Object(), path)) return found;
  }
  return nullptr;
}

engine::SceneObject& Element(std::string_view path) {
  engine::SceneObject* element = FindElement(path);
  if (!element) throw std::runtime_error(fmt::format("no element \"{}\" is showing", path));
  return *element;
}

std::string TextOf(std::string_view path) {
  return std::string(engine::Ref<engine::Text>(Element(path).GetInChildren<engine::Text>())->GetText());
}

engine::Vec2 CentreOf(std::string_view path) { return engine::UiRect::Of(Element(path)).ScreenRect().Centre(); }

void Finger::Press(engine::Vec2 pixel) {
  // Kept for Drag, which moves on from here, so a drag has to follow a press.
  position_ = pixel;
  engine::Input().PressFinger(id_, pixel);
  engine_.Step();
}

void Finger::Drag(engine::Vec2 pixels, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // A drag of 90 pixels over 3 frames moves 30 in each.
    position_ += pixels / static_cast<float>(frames);
    engine::Input().MoveFinger(id_, position_);
    engine_.Step();
  }
}

void Finger::Lift() {
  engine::Input().LiftFinger(id_);
  engine_.Step();
}

void Finger::Tap(engine::Vec2 pixel) {
  Press(pixel);
  Lift();
  engine_.Run(kButtonDelay);
}

}  // namespace support
