#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace engine {

/// A place in the table of living things, and which of its tenants is meant.
class Handle {
 public:
  bool Alive() const { return generation_ != 0 && generations_[index_] == generation_; }
  bool operator==(const Handle&) const = default;

 private:
  friend class Referable;

  static Handle Acquire();
  void Release();

  static std::vector<uint32_t> generations_;
  static std::vector<uint32_t> freeIndices_;

  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

/// Base of whatever a `Ref` can point at, and of whatever can own a listener, a task or a tween.
class Referable {
 public:
  Referable() : handle_(Handle::Acquire()) {}
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() { Retire(); }

  Handle OwnHandle() const { return handle_; }

 protected:
  /// Empties every `Ref` to this object ahead of its destructor.
  void Retire() { handle_.Release(); }

 private:
  Handle handle_;
};

[[noreturn]] void ThrowEmptyRef();

/// Points at something without owning it, and is empty once that is destroyed. Using an empty one throws.
/// `T` is a `Referable`, or an interface that one implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target_(target), handle_(HandleOf(target)) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// Null when empty.
  T* Get() const { return handle_.Alive() ? target_ : nullptr; }
  explicit operator bool() const { return handle_.Alive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!handle_.Alive()) ThrowEmptyRef();
    return *target_;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  static Handle HandleOf(U* target) {
    const auto* referable = dynamic_cast<const Referable*>(target);
    return referable ? referable->OwnHandle() : Handle{};
  }

  T* target_ = nullptr;
  Handle handle_;
};

}  // namespace engine
