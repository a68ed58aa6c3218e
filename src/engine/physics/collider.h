#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/scene_object.h"

struct btDbvtNode;

namespace engine {

class RigidBody;

enum class ColliderRole {
  Solid,
  Trigger,  ///< Stops nothing; tells both objects when a character, a rigid body or a moving trigger comes and goes.
};

/// Gives its object a volume that follows the object's pose and scale. One that stands still costs nothing per frame.
class Collider : public Component {
 public:
  bool IsTrigger() const { return role_ == ColliderRole::Trigger; }
  bool HasTag(std::string_view tag) const { return Object().tag == tag; }

  /// In the object's own space.
  Vec3 Centre() const { return centre_; }
  void SetCentre(Vec3 centre);

  /// Both work while the collider is switched off too.
  virtual Shape WorldShape() const = 0;
  Bounds WorldBounds() const;

  /// The rigid body on this object or above it, of which the collider is a part.
  RigidBody* Body() const;
  virtual bool IsCharacter() const { return false; }

 protected:
  Collider(Vec3 centre, ColliderRole role) : centre_(centre), role_(role) {}

  void OnCreate() override { WatchPose(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnResized();

  /// How much of `displacement`, its way since the last trigger check, was travelled rather than teleported.
  virtual Vec3 TakeTravel(Vec3 displacement, float seconds);

 private:
  friend class ColliderSet;
  friend class TriggerContacts;

  /// What the physics keeps about a collider.
  struct Record {
    Shape shape;
    btDbvtNode* leaf = nullptr;
    uint32_t serial = 0;  ///< A trigger gets a new one whenever it is switched on, and so forgets its contacts.
    bool stale = false;   ///< `shape` and `leaf` lag behind the object.
    bool moving = false;  ///< A trigger that has moved since the last trigger check.
    int64_t firstCheck = 0;
    Vec3 checkedCentre = kZero;
    Vec3 travel = kZero;
  };

  Vec3 centre_;
  ColliderRole role_;
  Ref<Component> body_;
  Record record_;
};

}  // namespace engine
