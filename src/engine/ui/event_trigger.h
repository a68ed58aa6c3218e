#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Passes its element's pointer events to functions, for those who do not want a listener class of their own.
class EventTrigger : public Component, public PointerListener {
 public:
  using Handler = std::function<void(const PointerEvent&)>;

  struct Entry {
    PointerAction action;
    Handler handler;
  };

  std::vector<Entry> entries;

  void OnPointerDown(const PointerEvent& event) override { Run(PointerAction::Down, event); }
  void OnPointerDrag(const PointerEvent& event) override { Run(PointerAction::Drag, event); }
  void OnPointerUp(const PointerEvent& event) override { Run(PointerAction::Up, event); }
  void OnPointerExit(const PointerEvent& event) override { Run(PointerAction::Exit, event); }
  void OnPointerClick(const PointerEvent& event) override { Run(PointerAction::Click, event); }

 private:
  void Run(PointerAction action, const PointerEvent& event) const {
    // Over a copy, as a handler may change the entries.
    for (const Entry& entry : std::vector(entries)) {
      if (entry.action == action) entry.handler(event);
    }
  }
};

}  // namespace engine
