#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact_table.h"
#include "engine/physics/rigid_body.h"

namespace engine {

class ColliderSet;
class Simulation;

/// Steps the rigid bodies that are not kinematic. The components own all state; the simulation is a copy that is made
/// anew when the scene's make-up changes, and does not exist while there is no such body.
class Dynamics {
 public:
  Dynamics();
  ~Dynamics();

  void Add(RigidBody& body);
  void Remove(RigidBody& body);

  void Step(ColliderSet& colliders, const ContactTable& contacts, Vec3 gravity);
  /// Places the objects that far between the last two steps.
  void ShowBodies(float stepFraction);

 private:
  std::vector<RigidBody*> bodies_;  ///< Parents before their children, which they would otherwise drag along.
  std::unique_ptr<Simulation> simulation_;
  uint32_t solidsVersion_ = 0;
};

}  // namespace engine
