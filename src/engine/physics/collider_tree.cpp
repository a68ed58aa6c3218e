#include "engine/physics/collider_tree.h"

#include "engine/physics/bullet_shape.h"

namespace engine {
namespace {

/// Room around a moving collider, so that most of its moves leave the tree as it is.
constexpr btScalar kRoamingMargin = 0.5;
/// A level is built in rows, which makes a lopsided tree; it is balanced after this many insertions.
constexpr int kInsertionsPerBalancing = 256;

btDbvtVolume VolumeOf(const Shape& shape, Vec3 motion = Vec3(0.0f)) {
  btDbvtVolume volume = btDbvtVolume::FromCE(ToBullet(shape.centre), ToBullet(shape.Reach()));
  volume.SignedExpand(ToBullet(motion));
  return volume;
}

struct Gatherer : btDbvt::ICollide {
  explicit Gatherer(std::vector<Collider*>& found) : found(found) {}
  using btDbvt::ICollide::Process;
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }

  std::vector<Collider*>& found;
};

}  // namespace

btDbvtNode* ColliderTree::Insert(Collider& collider, const Shape& shape) {
  ++insertedSinceBalancing_;
  return tree_.insert(VolumeOf(shape), &collider);
}

void ColliderTree::Update(btDbvtNode* leaf, const Shape& shape) {
  btDbvtVolume volume = VolumeOf(shape);
  tree_.update(leaf, volume, kRoamingMargin);
}

void ColliderTree::Gather(const Shape& shape, Vec3 motion, std::vector<Collider*>& found) {
  if (insertedSinceBalancing_ >= kInsertionsPerBalancing) {
    tree_.optimizeTopDown();
    insertedSinceBalancing_ = 0;
  }
  Gatherer gatherer(found);
  tree_.collideTVNoStackAlloc(tree_.m_root, VolumeOf(shape, motion), stack_, gatherer);
}

}  // namespace engine
