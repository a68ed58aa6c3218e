#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace engine {

/// Records and prefabs by name, such as "ToastUIConfig" or "UI/DeadUI". They live as long as the engine.
class ResourceStore {
 public:
  template <class T>
  T& Add(std::string name, T resource) {
    return entries_[std::move(name)].emplace<T>(std::move(resource));
  }

  /// Null when nothing of that type has the name.
  template <class T>
  T* Find(std::string_view name) {
    const auto entry = entries_.find(name);
    return entry == entries_.end() ? nullptr : std::any_cast<T>(&entry->second);
  }

  /// Everything of that type under `folder`, in order of name.
  template <class T>
  std::vector<T*> FindAll(std::string_view folder) {
    const std::string prefix = std::string(folder) + '/';
    std::vector<T*> found;
    for (auto& [name, entry] : entries_) {
      if (T* resource = std::any_cast<T>(&entry); resource && name.starts_with(prefix)) found.push_back(resource);
    }
    return found;
  }

  /// `Find`, answered in the next frame.
  template <class T>
  TaskHandle FindLater(const Referable& owner, std::string name, std::function<void(T*)> onFound) {
    return StartTask(owner, Answer<T>(std::move(name), std::move(onFound)));
  }

 private:
  template <class T>
  Routine Answer(std::string name, std::function<void(T*)> onFound) {
    co_await NextFrame{};
    onFound(Find<T>(name));
  }

  std::map<std::string, std::any, std::less<>> entries_;
};

ResourceStore& Resources();

}  // namespace engine
