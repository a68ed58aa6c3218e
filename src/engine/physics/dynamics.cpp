/*
 * Carries the state of the rigid bodies through a simulation, by index: a step writes all poses
 * and velocities, advances once and reads them back. The simulation is built on demand and dropped
 * whenever the body list changes, since its indices follow that list. `ShowBodies` then places the
 * objects between the last two steps.
 */
#include "engine/physics/dynamics.h"

#include "engine/physics/collider_set.h"
#include "engine/physics/simulation.h"

namespace engine {

Dynamics::Dynamics() = default;
Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) {
  const auto isBelow = [&](const RigidBody* other) { return other->Object().IsUnder(body.Object()); };
  // Goes in before the first body below it, or at the end if there is none.
  bodies_.insert(std::ranges::find_if(bodies_, isBelow), &body);
  simulation_.reset();
}

void Dynamics::Remove(RigidBody& body) {
  if (std::erase(bodies_, &body) > 0) simulation_.reset();
}

void Dynamics::Step(ColliderSet& colliders, const ContactTable& contacts, Vec3 gravity) {
  if (bodies_.empty()) return;
  colliders.Refresh();
  if (std::exchange(solidsVersion_, colliders.SolidsVersion()) != colliders.SolidsVersion() || !simulation_) {
    simulation_ = std::make_unique<Simulation>(bodies_, colliders.Solids(), contacts);
  }

  for (size_t i = 0; i < bodies_.size(); ++i) {
    RigidBody& body = *bodies_[i];
    body.FollowObject();
    // Taken before the pending move, so that the shown motion covers this move too.
    body.previous_ = body.pose_;
    body.pose_.position += std::exchange(body.pendingMove_, kZero);
    simulation_->Write(i, {body.pose_, body.velocity, body.angularVelocity}, body.useGravity ? gravity : kZero);
  }
  simulation_->Step();
  for (size_t i = 0; i < bodies_.size(); ++i) {
    const Simulation::Motion motion = simulation_->Read(i);
    bodies_[i]->pose_ = motion.pose;
    bodies_[i]->velocity = motion.velocity;
    bodies_[i]->angularVelocity = motion.angularVelocity;
  }
}

void Dynamics::ShowBodies(float stepFraction) {
  // All follow first, because showing a parent also moves the objects below it.
  for (RigidBody* body : bodies_) body->FollowObject();
  for (RigidBody* body : bodies_) body->Show(stepFraction);
}

}  // namespace engine
