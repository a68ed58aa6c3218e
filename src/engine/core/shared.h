#pragma once

#include <memory>
#include <vector>

#include "engine/core/system.h"

namespace engine {

/// At most one object of each type, made on first use and destroyed, the latest first, with the engine.
class SharedObjects {
 public:
  ~SharedObjects() { Clear(); }

  template <class T>
  T* Find() const {
    const size_t slot = SlotOf<T>();
    return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
  }

  template <class T>
  T& Put(std::shared_ptr<T> object) {
    T& kept = *object;
    if constexpr (std::is_base_of_v<System, T>) systems_.push_back(&kept);
    Store(SlotOf<T>(), std::move(object));
    return kept;
  }

  /// Calls one hook of every `System`, in the order they were made.
  void Run(void (System::*hook)());
  void Clear();

 private:
  struct Entry {
    size_t slot;
    std::shared_ptr<void> object;
  };

  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NewSlot();
    return slot;
  }
  static size_t NewSlot();
  void Store(size_t slot, std::shared_ptr<void> object);

  std::vector<Entry> entries_;
  std::vector<void*> bySlot_;
  std::vector<System*> systems_;
};

SharedObjects& AllShared();

/// Hands the engine its one `T`, for a type that needs arguments. Call it before anything asks for a `T`.
template <class T, class... Args>
T& Share(Args&&... args) {
  return AllShared().Put(std::make_shared<T>(std::forward<Args>(args)...));
}

/// The engine's one `T`, or null while there is none.
template <class T>
T* FindShared() {
  return AllShared().Find<T>();
}

/// The engine's one `T`: the home of all process-wide state.
template <class T>
T& Shared() {
  if (T* object = FindShared<T>()) return *object;
  if constexpr (std::is_default_constructible_v<T>) {
    return Share<T>();
  } else {
    throw std::logic_error("a shared object was used before it was handed to the engine");
  }
}

}  // namespace engine
