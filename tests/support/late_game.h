#pragma once

#include "foundation/save/save_data.h"

namespace support {

/// A rich, fast player with thirty full slots, no two alike. It reads the catalogue, so it needs an engine.
foundation::SaveData LateGameRecord();

}  // namespace support
