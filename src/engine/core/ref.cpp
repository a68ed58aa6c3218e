#include "engine/core/ref.h"

namespace engine {

// The table outlives each engine, so that a static `Ref` left by one is empty in the next.
constinit std::vector<uint32_t> Handle::generations_;
constinit std::vector<uint32_t> Handle::freeIndices_;

Handle Handle::Acquire() {
  Handle handle;
  if (freeIndices_.empty()) {
    handle.index_ = static_cast<uint32_t>(generations_.size());
    generations_.push_back(1);
  } else {
    handle.index_ = freeIndices_.back();
    freeIndices_.pop_back();
  }
  handle.generation_ = generations_[handle.index_];
  return handle;
}

void Handle::Release() {
  if (!Alive()) return;
  // A place whose generations have run out is not used again.
  if (++generations_[index_] != 0) freeIndices_.push_back(index_);
  *this = {};
}

void ThrowEmptyRef() { throw std::logic_error("an empty Ref was used"); }

}  // namespace engine
