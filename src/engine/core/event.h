#pragma once

#include <memory>
#include <vector>

#include "engine/core/listener.h"

namespace engine {

/// Calls its listeners in the order they were added. A listener ends with its owner.
/// One added during a raise waits for the next; one removed during a raise is not called.
template <class... Args>
class Event {
 public:
  /// `event.Add(this, &Door::Open)` or `event.Add(this, [this] { ... })`. Added twice, a listener runs twice.
  template <class Owner, class Operation>
  void Add(Owner* owner, Operation operation) {
    DropEnded();
    listeners_.push_back(std::make_unique<Listener<Args...>>(owner, std::move(operation)));
  }

  /// Takes out the latest registration of that method, if there is one.
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    const Listener<Args...> wanted(owner, method);
    for (auto listener = listeners_.rbegin(); listener != listeners_.rend(); ++listener) {
      if (**listener == wanted) return (*listener)->Disown();
    }
  }

  void RemoveAll(const Referable* owner) {
    for (auto& listener : listeners_) {
      if (listener->OwnedBy(*owner)) listener->Disown();
    }
  }

  void Clear() {
    for (auto& listener : listeners_) listener->Disown();
  }

  /// An exception from a listener ends the raise and reaches the caller.
  void Raise(Args... args) {
    const RaiseScope scope(raising_);
    for (size_t i = 0, count = listeners_.size(); i < count; ++i) (*listeners_[i])(args...);
  }

 private:
  struct RaiseScope {
    explicit RaiseScope(int& counter) : depth(counter) { ++depth; }
    ~RaiseScope() { --depth; }
    int& depth;
  };

  void DropEnded() {
    if (raising_ == 0) std::erase_if(listeners_, [](const auto& listener) { return !listener->Alive(); });
  }

  std::vector<std::unique_ptr<Listener<Args...>>> listeners_;
  int raising_ = 0;
};

}  // namespace engine
