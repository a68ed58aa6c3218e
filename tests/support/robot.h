#pragma once

#include "content/world/course_plan.h"
#include "support/pilot.h"

namespace support {

/// A whole player: it fetches the best that it can reach without a long wait, and spends all that it earns. It takes
/// no rewarded advertisement and no cheat.
class Robot {
 public:
  /// The game time of each first, in seconds.
  struct Diary {
    std::optional<double> tutorial;
    std::map<catalog::BrainrotRarity, double> broughtHome;
    std::vector<double> rebirths;
    int deaths = 0;
  };

  Diary diary;

  explicit Robot(TestEngine& engine);

  /// Out, home, and round the shops.
  void PlayRound();

 private:
  /// The zone after the best one that it has been to, unless a wall keeps it out.
  catalog::BrainrotRarity Ambition() const;
  /// The jump level that the way to that zone takes.
  int JumpLevelFor(catalog::BrainrotRarity zone) const;
  void Fetch();
  void MakeRoom();
  void BuyJump();
  void BuySpeed();
  void Rebirth();

  Pilot pilot_;
  content::CoursePlan plan_;
};

}  // namespace support
