#pragma once

#include "providers/providers.h"
#include "services/config/settings_records.h"

namespace services {

/// The remote values in force now. Read them at the moment of use.
inline const providers::RemoteValues& RemoteConfig() { return providers::Outside().remoteValues; }

inline const ConfigConstants& RemoteKeys() { return ConfigConstants::Required(); }

}  // namespace services
