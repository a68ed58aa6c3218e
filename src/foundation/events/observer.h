#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/listener.h"
#include "foundation/events/observer_key.h"
#include "foundation/singletons/singleton.h"

namespace foundation {

/// The event bus: a post reaches every listener of its topic before it returns.
///
///     Observer::Instance().AddObserver(ObserverKey::GoldKey, {this, &Purse::Refresh});
class Observer : public PlainSingleton<Observer> {
 public:
  using Data = std::variant<std::monostate, bool, float, engine::Ref<engine::SceneObject>>;
  /// A method that takes the data, or nothing. It is dropped when its owner is destroyed.
  using CallBackObserver = engine::Listener<const Data&>;

  /// A listener that is already there is not added again. A new one takes the most recently freed place.
  void AddObserver(std::string_view topicName, const CallBackObserver& callbackObserver);
  void RemoveObserver(std::string_view topicName, const CallBackObserver& callbackObserver);
  /// An exception from a listener ends the post and reaches the poster.
  void Notify(std::string_view topicName, const Data& data = {});

 private:
  struct Place {
    std::shared_ptr<const CallBackObserver> listener;  ///< Null when free; shared so that it can leave during its call.
    uint64_t ticket = 0;                               ///< Counts up with each registration.
  };

  struct Topic {
    std::vector<Place> places;
    std::vector<size_t> freePlaces;

    /// Frees the places of `unwanted` and of listeners whose owner is gone.
    void Free(const CallBackObserver& unwanted);
  };

  Topic& TopicNamed(std::string_view name);

  std::map<std::string, Topic, std::less<>> dictObserver;
  uint64_t tickets_ = 0;
};

}  // namespace foundation
