/*
 * Keeps a list of places for each topic and calls their listeners in that order. Places are freed
 * and reused but not erased, so indexes stay valid when listeners come or go during a Notify. One
 * counter numbers all registrations, which tells a post who was there before it began.
 */
#include "foundation/events/observer.h"

namespace foundation {

void Observer::AddObserver(std::string_view topicName, const CallBackObserver& callbackObserver) {
  Topic& topic = TopicNamed(topicName);
  // An empty listener as the unwanted one sweeps out those whose owner is gone, so their places
  // can be reused below.
  topic.Free({});
  const auto isSame = [&](const Place& place) { return place.listener && *place.listener == callbackObserver; };
  if (std::ranges::any_of(topic.places, isSame)) return;

  Place place{std::make_shared<CallBackObserver>(callbackObserver), ++tickets_};
  if (topic.freePlaces.empty()) {
    topic.places.push_back(std::move(place));
  } else {
    topic.places[topic.freePlaces.back()] = std::move(place);
    topic.freePlaces.pop_back();
  }
}

void Observer::RemoveObserver(std::string_view topicName, const CallBackObserver& callbackObserver) {
  TopicNamed(topicName).Free(callbackObserver);
}

void Observer::Notify(std::string_view topicName, const Data& data) {
  // The reference survives a listener that adds a new topic, since a std::map does not move its
  // elements.
  const Topic& topic = TopicNamed(topicName);
  const uint64_t lastTicket = tickets_;  // Whoever registers during this post waits for the next.
  for (size_t i = 0; i < topic.places.size(); ++i) {
    // A copy, because a listener may add another and make the vector reallocate, or remove itself
    // and drop the other pointer to it.
    const Place place = topic.places[i];
    // If the post began at ticket 7, a listener added during it has 8 and is skipped, even in a
    // reused place further on.
    if (place.listener && place.ticket <= lastTicket) (*place.listener)(data);
  }
}

void Observer::Topic::Free(const CallBackObserver& unwanted) {
  for (size_t i = 0; i < places.size(); ++i) {
    auto& listener = places[i].listener;
    if (!listener || (listener->Alive() && *listener != unwanted)) continue;
    listener.reset();
    freePlaces.push_back(i);
  }
}

Observer::Topic& Observer::TopicNamed(std::string_view name) {
  const auto found = dictObserver.find(name);
  return found != dictObserver.end() ? found->second : dictObserver[std::string(name)];
}

}  // namespace foundation
