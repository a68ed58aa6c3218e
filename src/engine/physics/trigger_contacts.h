#pragma once

#include <vector>

#include "engine/physics/collider_set.h"
#include "engine/physics/contact_table.h"

namespace engine {

/// Compares who is in which trigger with the frame before, and tells both objects of exits, entries and stays.
/// Only characters, rigid bodies and moving triggers look for contacts. Two resting triggers keep what they had and
/// hear no stays. A contact that ends because one side is switched off is an exit for whichever object is still active.
class TriggerContacts {
 public:
  void Update(ColliderSet& colliders, const ContactTable& table, float deltaTime);

 private:
  struct Pair {
    uint64_t key = 0;  ///< From the two serials; the order of keys is the order of events.
    Ref<Collider> first;
    Ref<Collider> second;
    bool entered = false;
    bool resting = false;
  };
  using Notice = void (Component::*)(Collider&);

  static uint64_t KeyOf(const Collider& first, const Collider& second);
  static bool StillOn(const Pair& pair);
  static const Pair* Find(const std::vector<Pair>& pairs, uint64_t key);
  static void Tell(const Pair& pair, Notice notice);

  void MeasureTravel(std::span<Collider* const> seekers, float seconds);
  void KeepRestingPairs();
  void Seek(Collider& seeker, ColliderSet& colliders, const ContactTable& table);
  void Announce();

  std::vector<Pair> current_;
  std::vector<Pair> previous_;
  std::vector<Collider*> candidates_;
  float lastDeltaTime_ = 0;
};

}  // namespace engine
