#pragma once

#include <btBulletDynamicsCommon.h>

#include <deque>
#include <memory>
#include <span>

#include "engine/physics/bullet_shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_table.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// A Bullet world that mirrors one make-up of the scene: its free bodies, their joints, and every other solid as
/// scenery. Characters are left out, since they push nothing.
class Simulation {
 public:
  struct Motion {
    Pose pose;
    Vec3 velocity;
    Vec3 angularVelocity;
  };

  Simulation(std::span<RigidBody* const> bodies, std::span<Collider* const> solids, const ContactTable& contacts);
  ~Simulation();

  /// `index` is the body's place among those given to the constructor.
  void Write(size_t index, const Motion& motion, Vec3 gravity);
  Motion Read(size_t index) const;
  void Step();

 private:
  struct Scenery {
    const Collider* source = nullptr;
    Shape placed;
    btCollisionObject object;
  };

  struct Body {
    const RigidBody* source = nullptr;
    Vec3 massCentre = kZero;  ///< In the object's axes. Bullet places a body by this point.
    btCompoundShape shape{false};
    std::unique_ptr<btRigidBody> rigid;
  };

  void AddScenery(const Collider& collider, const ContactTable& contacts);
  void AddBody(const RigidBody& source, std::span<Collider* const> solids, const ContactTable& contacts);
  void AddJoint(Body& body, const Joint& joint);

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  std::deque<BulletShape> shapes_;
  std::deque<Scenery> scenery_;
  std::deque<Body> bodies_;
  std::vector<std::unique_ptr<btTypedConstraint>> joints_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace engine
