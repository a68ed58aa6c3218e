#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "engine/core/ref.h"

namespace engine {

/// Something to call on behalf of an owner. Two listeners are equal when they name the same method of the same owner.
template <class... Args>
class Listener {
 public:
  Listener() = default;

  /// `operation` is a method of the owner or any callable; it takes the event's arguments, or none.
  template <class Owner, class Operation>
  Listener(Owner* owner, Operation operation) : owner_(owner->OwnHandle()) {
    if constexpr (std::is_member_function_pointer_v<Operation>) {
      static_assert(sizeof(operation) == sizeof(method_));
      std::memcpy(method_.data(), &operation, sizeof(method_));
      call_ = Adapt(std::bind_front(operation, owner));
    } else {
      call_ = Adapt(std::move(operation));
    }
  }

  bool Alive() const { return owner_.Alive(); }
  bool OwnedBy(const Referable& owner) const { return owner_ == owner.OwnHandle(); }
  /// Ends the listener; safe during its own call.
  void Disown() { owner_ = {}; }

  void operator()(Args... args) const {
    if (Alive()) call_(args...);
  }

  bool operator==(const Listener& other) const {
    return owner_ == other.owner_ && method_ != MethodBits{} && method_ == other.method_;
  }

 private:
  using MethodBits = std::array<uintptr_t, 2>;

  template <class Callable>
  static std::function<void(Args...)> Adapt(Callable callable) {
    if constexpr (std::is_invocable_v<Callable&, Args...>) {
      return callable;
    } else {
      return [callable = std::move(callable)](Args...) mutable { callable(); };
    }
  }

  Handle owner_;
  MethodBits method_{};
  std::function<void(Args...)> call_;
};

}  // namespace engine
