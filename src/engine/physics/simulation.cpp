/*
 * Fills a Bullet world from the scene's bodies and solids, steps it, and carries motion in and
 * out. The constructor adds scenery, then bodies, then joints, since a joint looks up its other
 * body among those already added. `Write` and `Read` convert between the object's origin, which
 * the scene uses, and the mass centre, which Bullet uses. `Step` brings moved scenery up to date
 * before it advances the world. Shapes, scenery and bodies sit in deques because Bullet keeps
 * pointers to them, and a deque does not move its elements as it grows at the end.
 */
#include "engine/physics/simulation.h"

#include "engine/core/time.h"
#include "engine/physics/collider_set.h"

namespace engine {
namespace {

constexpr int kContactPoolSize = 128;
constexpr int kSolverIterations = 20;
constexpr btScalar kAngularDamping = 0.6;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
  return pools;
}

int GroupOf(const Component& component) { return static_cast<int>(LayerMask{component.Object().layer}.Bits()); }

int MaskOf(const Component& component, const ContactTable& contacts) {
  return static_cast<int>(contacts.MetBy(component.Object().layer).Bits());
}

/// A world point along the object's axes, whatever its scale.
Vec3 Relative(const SceneObject& object, Vec3 point) {
  return glm::conjugate(object.Rotation()) * (point - object.Position());
}

}  // namespace

Simulation::Simulation(std::span<RigidBody* const> bodies, std::span<Collider* const> solids,
                       const ContactTable& contacts)
    : configuration_(SmallPools()) {
  // Bullet then refreshes the bounds of active objects only, so sleeping scenery costs nothing
  // there, and `Step` must refresh what has moved.
  world_.setForceUpdateAllAabbs(false);
  world_.getSolverInfo().m_numIterations = kSolverIterations;

  for (const Collider* solid : solids) {
    const bool free = std::ranges::find(bodies, solid->Body()) != bodies.end();
    if (!free && !solid->IsCharacter()) AddScenery(*solid, contacts);
  }
  for (const RigidBody* body : bodies) AddBody(*body, solids, contacts);
  for (Body& body : bodies_) {
    if (const Joint* joint = body.source->Object().Get<Joint>()) AddJoint(body, *joint);
  }
}

Simulation::~Simulation() {
  // `addConstraint` left references to the joint in both rigid bodies, and Bullet requires them to
  // be gone before a rigid body is destroyed.
  for (const auto& joint : joints_) world_.removeConstraint(joint.get());
}

void Simulation::AddScenery(const Collider& collider, const ContactTable& contacts) {
  Scenery& scenery = scenery_.emplace_back();
  scenery.source = &collider;
  scenery.placed = ColliderSet::ShapeOf(collider);
  scenery.object.setCollisionShape(shapes_.emplace_back(scenery.placed).Get());
  scenery.object.setWorldTransform(ToBullet(scenery.placed.centre, scenery.placed.rotation));
  // Bullet multiplies the friction of the two sides by default, so 1 leaves the body's own value
  // in force: 0.6 * 1 = 0.6.
  scenery.object.setFriction(1);
  scenery.object.setActivationState(ISLAND_SLEEPING);
  world_.addCollisionObject(&scenery.object, GroupOf(collider), MaskOf(collider, contacts));
}

void Simulation::AddBody(const RigidBody& source, std::span<Collider* const> solids, const ContactTable& contacts) {
  const SceneObject& object = source.Object();
  std::vector<Shape> parts;
  for (const Collider* solid : solids) {
    if (solid->Body() == &source) parts.push_back(ColliderSet::ShapeOf(*solid));
  }

  Body& body = bodies_.emplace_back();
  body.source = &source;
  // The plain mean of the part centres, whatever their sizes: parts at x 0 and 2 give 1. Without
  // parts the loop does not run, so nothing is divided by 0.
  for (const Shape& part : parts) body.massCentre += Relative(object, part.centre) / static_cast<float>(parts.size());
  for (const Shape& part : parts) {
    const Quat rotation = glm::conjugate(object.Rotation()) * part.rotation;
    body.shape.addChildShape(ToBullet(Relative(object, part.centre) - body.massCentre, rotation),
                             shapes_.emplace_back(part).Get());
  }

  btVector3 inertia(0, 0, 0);
  // Bullet treats zero inertia as infinite, so a body left with it is not turned by contacts.
  if (!source.freezeRotation && !parts.empty()) body.shape.calculateLocalInertia(source.mass, inertia);
  body.rigid = std::make_unique<btRigidBody>(source.mass, nullptr, &body.shape, inertia);
  body.rigid->setWorldTransform(ToBullet(object.Position() + object.Rotation() * body.massCentre, object.Rotation()));
  body.rigid->setFriction(source.friction);
  body.rigid->setDamping(0, kAngularDamping);
  body.rigid->setActivationState(DISABLE_DEACTIVATION);
  world_.addRigidBody(body.rigid.get(), GroupOf(source), MaskOf(source, contacts));
}

void Simulation::AddJoint(Body& body, const Joint& joint) {
  const auto anchor = std::ranges::find(bodies_, joint.connected.Get(), &Body::source);
  if (anchor == bodies_.end()) return;

  const Vec3 pivot = Relative(anchor->source->Object(), joint.Object().Position()) - anchor->massCentre;
  auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      *anchor->rigid, *body.rigid, ToBullet(pivot, joint.RestRotation()), ToBullet(-body.massCentre, kNoRotation));
  // Bullet measures these angles from the second body to the first.
  constraint->setAngularLowerLimit(ToBullet(glm::radians(-joint.maxAngles)));
  // Negating swaps the two ends: angles from -10 to 45 become limits from -45 to 10.
  constraint->setAngularUpperLimit(ToBullet(glm::radians(-joint.minAngles)));
  world_.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
  joints_.push_back(std::move(constraint));
}

void Simulation::Write(size_t index, const Motion& motion, Vec3 gravity) {
  Body& body = bodies_[index];
  const Pose& pose = motion.pose;
  body.rigid->setCenterOfMassTransform(ToBullet(pose.position + pose.rotation * body.massCentre, pose.rotation));
  body.rigid->setLinearVelocity(ToBullet(motion.velocity));
  body.rigid->setAngularVelocity(ToBullet(motion.angularVelocity));
  body.rigid->setGravity(ToBullet(gravity));
}

Simulation::Motion Simulation::Read(size_t index) const {
  const Body& body = bodies_[index];
  const Quat rotation = FromBullet(body.rigid->getOrientation());
  // Undoes the shift made in `Write`: with a mass centre 0.5 above the origin and no rotation, a
  // body at height 2 puts its object at 1.5.
  const Vec3 position = Vec3(FromBullet(body.rigid->getCenterOfMassPosition())) - rotation * body.massCentre;
  return {
      {position, rotation}, FromBullet(body.rigid->getLinearVelocity()), FromBullet(body.rigid->getAngularVelocity())};
}

void Simulation::Step() {
  for (Scenery& scenery : scenery_) {
    const Shape& shape = ColliderSet::ShapeOf(*scenery.source);
    if (std::exchange(scenery.placed, shape) == shape) continue;
    scenery.object.setWorldTransform(ToBullet(shape.centre, shape.rotation));
    world_.updateSingleAabb(&scenery.object);
  }
  // With 0 substeps Bullet advances once by exactly this time, without saving up a remainder.
  world_.stepSimulation(kPhysicsStep, 0);
}

}  // namespace engine
