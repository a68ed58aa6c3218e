/*
 * Builds the save record of a player far into the game.
 */
#include "support/late_game.h"

#include "content/catalogs.h"
#include "support/game_test.h"

namespace support {

foundation::SaveData LateGameRecord() {
  constexpr int kSlots = foundation::WarehouseData::kMostSlots;
  const auto& brainrots = content::GameCatalogs().brainrots.allBrainrot;
  std::vector<std::string> ids;
  // Takes the catalogue from its end and wraps round if it is short: with 40 entries, the slots
  // get 39 down to 10.
  for (size_t i = 0; i < kSlots; ++i) ids.push_back(brainrots[brainrots.size() - 1 - i % brainrots.size()].id);

  foundation::SaveData record = TrainedPlayer(5'000'000'000);
  record.playerData.warehouseData = {kSlots, ids};
  record.playerData.lvSpeed = 150;
  record.playerData.lvJump = 6;
  record.playerData.lvRebirth = 5;
  return record;
}

}  // namespace support
