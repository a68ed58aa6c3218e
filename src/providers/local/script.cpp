#include "providers/local/script.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/core/shared.h"
#include "engine/core/time.h"

namespace providers {

void PostLater(float delay, std::function<void()> deliver) {
  engine::Shared<Mailbox>().Post(delay, std::move(deliver));
}

void Mailbox::Post(float delay, std::function<void()> deliver) {
  const double due = engine::Time().realNow + delay;
  letters_.insert(std::ranges::upper_bound(letters_, due, {}, &Letter::due), {due, std::move(deliver)});
}

// Only letters due strictly before now: one that is posted during a delivery waits for the next frame.
void Mailbox::BeginFrame() {
  while (!letters_.empty() && letters_.front().due < engine::Time().realNow) {
    const Letter letter = std::move(letters_.front());
    letters_.erase(letters_.begin());
    engine::Guarded(letter.deliver);
  }
}

}  // namespace providers
