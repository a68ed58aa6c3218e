#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace foundation {

/// Starts the services of the first scene in list order, the core list first.
class SingletonLoader : public engine::Component {
 public:
  std::vector<engine::Prefab> coreSingleton;
  std::vector<engine::Prefab> gameSingleton;

 protected:
  void OnCreate() override {
    for (const engine::Prefab& prefab : coreSingleton) engine::Instantiate(prefab);
    for (const engine::Prefab& prefab : gameSingleton) engine::Instantiate(prefab);
  }
};

}  // namespace foundation
