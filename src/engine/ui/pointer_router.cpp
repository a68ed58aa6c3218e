/*
 * Opens a grip when a finger lands on a listener, and sends the finger's later events to the
 * object gripped, whatever lies under it by then. `Press` picks the nearest listener at or above
 * the hit, `Move` may pass the grip to an ancestor that follows drags, and `Release` ends it.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/guarded.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 14;  ///< Canvas units that a tap may wander.

PointerListener* AsLiveListener(const std::unique_ptr<Component>& component) {
  return component->Live() ? dynamic_cast<PointerListener*>(component.get()) : nullptr;
}

bool FollowsDrags(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    const PointerListener* listener = AsLiveListener(component);
    return listener && listener->FollowsDrags();
  });
}

/// The object itself or the nearest above it that passes the test.
SceneObject* Nearest(SceneObject* object, bool (*test)(const SceneObject&)) {
  while (object && !test(*object)) object = object->Parent();
  return object;
}

void Call(PointerListener& listener, PointerAction action, const PointerEvent& event) {
  switch (action) {
    case PointerAction::Down:
      return listener.OnPointerDown(event);
    case PointerAction::Drag:
      return listener.OnPointerDrag(event);
    case PointerAction::Up:
      return listener.OnPointerUp(event);
    case PointerAction::Exit:
      return listener.OnPointerExit(event);
    case PointerAction::Click:
      return listener.OnPointerClick(event);
  }
}

}  // namespace

void PointerRouter::Press(const Touch& touch, SceneObject* hit) {
  SceneObject* target = Nearest(hit, Listens);
  // Without a grip, later moves and the release of this finger find nothing and are ignored.
  if (!target) return;
  grips_.push_back({touch.finger, touch.position, target});
  Send(PointerAction::Down, grips_.back(), touch);
}

void PointerRouter::Move(const Touch& touch) {
  const auto grip = std::ranges::find(grips_, touch.finger, &Grip::finger);
  if (grip == grips_.end() || !grip->target) return;

  HandOverDrag(*grip, touch);
  Send(PointerAction::Drag, *grip, touch);
  const bool inside = UiRect::Of(*grip->target).Contains(touch.position);
  // Only the step from inside to outside sends `Exit`; a finger that returns and leaves again
  // sends another.
  if (std::exchange(grip->inside, inside) && !inside) Send(PointerAction::Exit, *grip, touch);
}

void PointerRouter::Release(const Touch& touch, SceneObject* hit) {
  const auto found = std::ranges::find(grips_, touch.finger, &Grip::finger);
  if (found == grips_.end()) return;
  const Grip grip = *found;
  grips_.erase(found);
  if (!grip.target) return;

  // Settled before `Up` is sent, as its listeners may change the tree. After a hand-over the
  // target is the follower, so a cell that lost its finger gets no click.
  const bool clicked = Nearest(hit, Listens) == grip.target.Get();
  Send(PointerAction::Up, grip, touch);
  if (clicked) Send(PointerAction::Click, grip, touch);
}

bool PointerRouter::Listens(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), AsLiveListener);
}

void PointerRouter::Send(PointerAction action, const Grip& grip, const Touch& touch) {
  const PointerEvent event{touch.finger, touch.position, touch.delta, grip.pressPosition};
  // By index, as a listener may add components.
  for (size_t i = 0; i < grip.target->Components().size(); ++i) {
    Component& component = *grip.target->Components()[i];
    auto* listener = dynamic_cast<PointerListener*>(&component);
    if (listener && (component.Live() || action == PointerAction::Up)) Guarded([&] { Call(*listener, action, event); });
  }
}

void PointerRouter::HandOverDrag(Grip& grip, const Touch& touch) {
  // With a scale factor of 2, the finger must be 28 pixels from its press before a hand-over.
  if (glm::distance(touch.position, grip.pressPosition) < kDragThreshold * Canvas::ScaleFactor()) return;
  SceneObject* follower = Nearest(grip.target.Get(), FollowsDrags);
  if (!follower || follower == grip.target.Get()) return;

  // The old target must get its `Up` while the grip still names it, so that it can undo its
  // pressed look. The follower then starts with a `Down` of its own, which keeps the first press
  // position.
  Send(PointerAction::Exit, grip, touch);
  Send(PointerAction::Up, grip, touch);
  grip.target = follower;
  Send(PointerAction::Down, grip, touch);
}

}  // namespace engine
