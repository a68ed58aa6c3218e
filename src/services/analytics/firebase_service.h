#pragma once

#include "foundation/singletons/singleton.h"
#include "providers/remote_values.h"
#include "services/analytics/event_params.h"

namespace services {

class IFirebaseService {
 public:
  virtual ~IFirebaseService() = default;

  /// An event sent before the analytics are ready is lost.
  virtual void LogEvent(std::string_view eventName, const EventParams& eventParams) = 0;
  /// The fetch of the remote values has ended.
  virtual bool IsAvailable() const = 0;
};

/// The door to analytics and remote configuration: pushes the defaults, fetches, and sends events.
class FirebaseService : public foundation::Singleton<FirebaseService>, public IFirebaseService {
 public:
  static inline engine::Ref<IFirebaseService> instance;

  /// Throws when a key stands twice.
  static providers::RemoteValues::Defaults RemoteConfigDefaults();

  void LogEvent(std::string_view eventName, const EventParams& eventParams) override;
  bool IsAvailable() const override { return isAvailable; }

 protected:
  void Initial() override;

 private:
  engine::Routine StartUp();

  bool isTrackingAvailable = false;
  bool isAvailable = false;
};

}  // namespace services
