/*
 * Keeps shared objects both in order of creation and in a table by slot, so that finding one is an
 * index and clearing runs backwards.
 */
#include "engine/core/shared.h"

#include <algorithm>

#include "engine/core/guarded.h"

namespace engine {

size_t SharedObjects::NewSlot() {
  static size_t slots = 0;
  return slots++;
}

void SharedObjects::Store(size_t slot, std::shared_ptr<void> object) {
  bySlot_.resize(std::max(bySlot_.size(), slot + 1));
  bySlot_[slot] = object.get();
  entries_.push_back({slot, std::move(object)});
}

void SharedObjects::Run(void (System::*hook)()) {
  // Indexed, since a hook may create a system and grow the vector.
  for (size_t i = 0; i < systems_.size(); ++i) {
    Guarded([&] { (systems_[i]->*hook)(); });
  }
}

void SharedObjects::Clear() {
  while (!entries_.empty()) {
    const Entry last = std::move(entries_.back());
    // Popped and unlisted before `last` is destroyed, so its destructor finds null in its own
    // slot.
    entries_.pop_back();
    bySlot_[last.slot] = nullptr;
  }
  systems_.clear();
}

}  // namespace engine
