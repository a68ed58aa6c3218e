/*
 * Finds the pairs of colliders that touch in this frame and reports what has changed since the
 * last. After a refresh, `Update` measures how far the seekers have moved, carries over resting
 * pairs, lets visitors and moving triggers seek, and sorts the result by key. The last frame's
 * list stays in `previous_`; because it was sorted too, `Find` can use a binary search. `Announce`
 * comes at the end and tells exits, then entries, then stays.
 */
#include "engine/physics/trigger_contacts.h"

#include "engine/core/guarded.h"
#include "engine/physics/proximity.h"

namespace engine {
namespace {

bool BelongTogether(const Collider& first, const Collider& second) {
  return &first.Object() == &second.Object() || (first.Body() && first.Body() == second.Body());
}

void TellObject(const SceneObject& object, Collider& other, void (Component::*notice)(Collider&)) {
  // A handler may add components or switch the object off, so the list is read by index, and its
  // size and the active state are checked again before each call.
  for (size_t i = 0; i < object.Components().size() && object.ActiveInScene(); ++i) {
    Guarded([&] { (*object.Components()[i].*notice)(other); });
  }
}

}  // namespace

void TriggerContacts::Update(ColliderSet& colliders, const ContactTable& table, float deltaTime) {
  colliders.Refresh();
  // Moves made by components belong to the frame before, those made by physics steps to this one.
  const float seconds = std::max(deltaTime, std::exchange(lastDeltaTime_, deltaTime));
  // Both lists are measured before any seeking, since `Seek` also reads the travel of the other
  // side.
  MeasureTravel(colliders.Visitors(), seconds);
  MeasureTravel(colliders.MovingTriggers(), seconds);

  std::swap(previous_, current_);
  current_.clear();
  KeepRestingPairs();
  for (Collider* visitor : colliders.Visitors()) Seek(*visitor, colliders, table);
  for (Collider* trigger : colliders.MovingTriggers()) Seek(*trigger, colliders, table);
  std::ranges::sort(current_, {}, &Pair::key);
  const auto sameKey = [](const Pair& a, const Pair& b) { return a.key == b.key; };
  // Two seekers can find each other, which lists their pair twice under the same key.
  current_.erase(std::unique(current_.begin(), current_.end(), sameKey), current_.end());

  colliders.EndTriggerCheck();
  Announce();
}

uint64_t TriggerContacts::KeyOf(const Collider& first, const Collider& second) {
  // Ordering the serials gives one key whichever side asks: 3 and 7, or 7 and 3, both give 3 *
  // 2^32 + 7.
  const auto [low, high] = std::minmax(first.record_.serial, second.record_.serial);
  return uint64_t{low} << 32 | high;
}

bool TriggerContacts::StillOn(const Pair& pair) {
  const bool live = pair.first && pair.second && pair.first->Live() && pair.second->Live();
  // If either serial has changed since the pair was made, the pair counts as ended even though
  // both colliders are live.
  return live && KeyOf(*pair.first, *pair.second) == pair.key;
}

const TriggerContacts::Pair* TriggerContacts::Find(const std::vector<Pair>& pairs, uint64_t key) {
  const auto pair = std::ranges::lower_bound(pairs, key, {}, &Pair::key);
  return pair != pairs.end() && pair->key == key ? &*pair : nullptr;
}

void TriggerContacts::MeasureTravel(std::span<Collider* const> seekers, float seconds) {
  for (Collider* seeker : seekers) {
    Collider::Record& record = seeker->record_;
    record.travel = seeker->TakeTravel(record.shape.centre - record.checkedCentre, seconds);
    record.checkedCentre = record.shape.centre;
  }
}

void TriggerContacts::KeepRestingPairs() {
  const auto rests = [](const Collider& collider) { return collider.IsTrigger() && !collider.record_.moving; };
  for (const Pair& pair : previous_) {
    if (!pair.entered || !StillOn(pair) || !rests(*pair.first) || !rests(*pair.second)) continue;
    current_.push_back(pair);
    current_.back().resting = true;
  }
}

void TriggerContacts::Seek(Collider& seeker, ColliderSet& colliders, const ContactTable& table) {
  const Collider::Record& own = seeker.record_;
  candidates_.clear();
  colliders.Gather(ColliderRole::Trigger, own.shape, -own.travel, candidates_);
  if (seeker.IsTrigger())
    candidates_.insert(candidates_.end(), colliders.Visitors().begin(), colliders.Visitors().end());

  for (Collider* other : candidates_) {
    if (!table.Meet(seeker.Object().layer, other->Object().layer) || BelongTogether(seeker, *other)) continue;
    const uint64_t key = KeyOf(seeker, *other);
    const Pair* before = Find(previous_, key);
    const bool entered = before && before->entered;

    // A newcomer is looked for along its whole way, so that nothing fast slips through between two frames.
    const Vec3 wayBack = entered ? kZero : other->record_.travel - own.travel;
    // The shapes stand where they ended up, so the way leads backwards: if the seeker moved 5
    // along x and the other 2, it is -3.
    if (OverlapAlong(own.shape, wayBack, other->record_.shape)) current_.push_back({key, other, seeker, entered});
  }
}

void TriggerContacts::Announce() {
  for (const Pair& pair : previous_) {
    if (pair.entered && !Find(current_, pair.key)) Tell(pair, &Component::OnTriggerExit);
  }
  for (Pair& pair : current_) {
    // A handler called earlier may have switched one side off. The pair then stays unentered and
    // brings no exit in the next frame.
    if (pair.entered || !StillOn(pair)) continue;
    pair.entered = true;
    Tell(pair, &Component::OnTriggerEnter);
  }
  for (const Pair& pair : current_) {
    if (pair.entered && !pair.resting && StillOn(pair)) Tell(pair, &Component::OnTriggerStay);
  }
}

void TriggerContacts::Tell(const Pair& pair, Notice notice) {
  if (!pair.first || !pair.second) return;
  TellObject(pair.first->Object(), *pair.second, notice);
  TellObject(pair.second->Object(), *pair.first, notice);
}

}  // namespace engine
