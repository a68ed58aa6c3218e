#pragma once

#include "engine/scene/component.h"
#include "providers/store.h"

namespace services {

/// On Android, asks the store once for an update and starts it: at once when it is urgent, or else in the background.
class InAppUpdateService : public engine::Component {
 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine CheckForUpdate();

  providers::Store* appUpdateManager = nullptr;
};

}  // namespace services
