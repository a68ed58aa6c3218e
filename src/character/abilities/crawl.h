#pragma once

#include <string>

#include "character/abilities/moving_ability.h"

namespace character {

/// Lies down and crawls at one press of the crawl input, and gets up at the next if there is room.
class Crawl : public MovingAbility {
 public:
  float crawlSpeed = 2;
  float capsuleHeightOnCrawl = 0.5f;
  engine::LayerMask obstaclesMask;
  float MaxHeightToStartCrawl = 0.75f;
  std::string startCrawlAnimationState = "Stand to Crawl";
  std::string stopCrawlAnimationState = "Crawl to Stand";

  bool ReadyToRun() override { return _mover->IsGrounded() && (_action->crawl || ForceCrawlByHeight()); }
  void UpdateAbility() override;

 protected:
  void OnCreate() override;
  void OnStartAbility() override;
  void OnStopAbility() override;

 private:
  bool ForceCrawlByHeight() const;
  void CrawlOn();

  bool _startingCrawl = false;
  bool _stoppingCrawl = false;
  float _defaultCapsuleRadius = 0;
};

}  // namespace character
