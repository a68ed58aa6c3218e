/*
 * Looks up brainrots by id, at random or by rarity, and hands out pointers into allBrainrot, which
 * hold only while that vector is not changed.
 */
#include "catalog/list_data_so.h"

#include <fmt/format.h>

#include "foundation/tools/game_logger.h"
#include "foundation/tools/random_util.h"

namespace catalog {

const BrainrotSO* ListDataSO::GetBrainrotById(std::string_view id) const {
  const auto found = std::ranges::find(allBrainrot, id, &BrainrotSO::id);
  return found == allBrainrot.end() ? nullptr : &*found;
}

const BrainrotSO* ListDataSO::GetBrainrotRandom() const {
  return allBrainrot.empty() ? nullptr : &allBrainrot[engine::Random().Index(allBrainrot.size())];
}

const BrainrotSO* ListDataSO::GetBrainrotByRarity(BrainrotRarity rarity) const {
  // Clearing keeps the capacity for the next pick. As this const method rewrites a shared list,
  // two threads must not call it on one catalogue at once.
  cacheBrainrotRarity.clear();
  for (const BrainrotSO& brainrot : allBrainrot) {
    if (brainrot.rarity == rarity) cacheBrainrotRarity.push_back(&brainrot);
  }
  if (cacheBrainrotRarity.empty()) {
    foundation::GameLogger::LogError(fmt::format("Brainrots in rarity {0} is null", NameOf(rarity)));
  }
  return foundation::RandomUtil::GetRandomItem(cacheBrainrotRarity);
}

}  // namespace catalog
