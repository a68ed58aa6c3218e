#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_table.h"

namespace engine {

class ColliderSet;
class Dynamics;
class TriggerContacts;

enum class Triggers { Include, Ignore };

/// Which colliders a cast or an overlap test sees.
struct Filter {
  LayerMask layers = LayerMask::All();
  Triggers triggers = Triggers::Include;
};

/// What a cast met. An empty one has no collider.
struct Hit {
  Vec3 point = kZero;
  Vec3 normal = kZero;
  float distance = 0;  ///< 0 when the cast began inside the collider.
  Ref<Collider> collider;
};

/// Casts, overlap tests, triggers and rigid bodies. The shape to cast is a `Shape::Point` (a ray), a `Shape::Sphere` or
/// a `Shape::Capsule`; a direction may have any length but zero.
class PhysicsWorld : public System {
 public:
  Vec3 gravity{0, -9.81f, 0};  ///< Of rigid bodies.
  ContactTable contacts;       ///< Set it up before the scene runs.

  PhysicsWorld();
  ~PhysicsWorld() override;

  /// The nearest hit. A collider that overlaps the shape at the start is not seen.
  std::optional<Hit> Cast(const Shape& shape, Vec3 direction, float distance, Filter filter = {});
  /// One hit for each collider, nearest first, those that overlap at the start included.
  std::vector<Hit> CastAll(const Shape& shape, Vec3 direction, float distance, Filter filter = {});
  /// The same into a list that the caller keeps, for a cast made in every frame.
  void CastAll(const Shape& shape, Vec3 direction, float distance, Filter filter, std::vector<Hit>& hits);

  /// Some collider that overlaps the shape, or null.
  Collider* FirstOverlap(const Shape& shape, Filter filter = {});
  std::vector<Collider*> AllOverlaps(const Shape& shape, Filter filter = {});

  // For the physics' own components.

  ColliderSet& Colliders() { return *colliders_; }
  Dynamics& Bodies() { return *dynamics_; }
  /// What the filter lets through near the shape's way. Valid until the next question.
  std::span<Collider* const> Near(const Shape& shape, Vec3 motion, Filter filter);

  void StepBodies() override;
  void UpdateTriggers() override;

 private:
  std::unique_ptr<ColliderSet> colliders_;
  std::unique_ptr<TriggerContacts> triggerContacts_;
  std::unique_ptr<Dynamics> dynamics_;
  std::vector<Collider*> near_;
};

PhysicsWorld& Physics();

}  // namespace engine
