#pragma once

#include "foundation/save/save_data_manager.h"

namespace game {

/// What the saved tutorial step asks of the player.
enum class TutorialStep { Take, Place, BuySpeed, Done };

inline TutorialStep CurrentTutorialStep() {
  return static_cast<TutorialStep>(foundation::SaveDataManager::Global->GetCurrentStep());
}

}  // namespace game
