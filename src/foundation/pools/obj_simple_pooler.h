#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/scene/prefab.h"

namespace foundation {

/// Queues of idle objects by tag, each begun on its first use.
class ObjSimplePooler : public engine::Component {
 public:
  static inline engine::Ref<ObjSimplePooler> instance;

  engine::Ref<engine::SceneObject> holder;  ///< Parent of the idle objects.

  engine::SceneObject& Spawn(const std::string& tag, const engine::Prefab& prefab, engine::Vec3 position,
                             engine::Quat rotation, engine::SceneObject* parent = nullptr);
  /// Destroys an object that this pooler did not make.
  void Recycle(engine::SceneObject& obj);

 protected:
  void OnCreate() override;

 private:
  struct Made {
    engine::Ref<engine::SceneObject> object;
    std::string tag;
  };

  std::map<std::string, std::deque<engine::Ref<engine::SceneObject>>> pools;
  std::vector<Made> reverseLookup;
};

}  // namespace foundation
