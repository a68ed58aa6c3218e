/*
 * Crawls in three phases, told apart by two flags: lying down, crawling and getting up. The
 * capsule is low from the start and regains its size only when the ability stops, late in the
 * animation that gets up.
 */
#include "character/abilities/crawl.h"

namespace character {
namespace {

constexpr float kUprightShare = 0.85f;  ///< Of the animation that gets up.

}  // namespace

void Crawl::OnCreate() {
  MovingAbility::OnCreate();
  _defaultCapsuleRadius = _capsule->GetCapsuleRadius();
}

void Crawl::OnStartAbility() {
  _mover->StopMovement();
  _startingCrawl = true;
  SetAnimationState(startCrawlAnimationState);
  SetCapsuleHeight(capsuleHeightOnCrawl);
}

void Crawl::UpdateAbility() {
  if (_startingCrawl) {
    // The transition counts too, since the animator may not report the new state as current until
    // the fade is over.
    _startingCrawl = _animator->InTransition() || _animator->CurrentState().Is(startCrawlAnimationState);
  } else if (_stoppingCrawl) {
    if (AnimationHasReached(kUprightShare)) StopAbility();
  } else {
    CrawlOn();
  }
}

void Crawl::CrawlOn() {
  _mover->Move(_action->move, crawlSpeed);
  // Under a low ceiling the press is not remembered; the input has to be there again once there is
  // room.
  if (!_action->crawl || ForceCrawlByHeight()) return;
  SetAnimationState(stopCrawlAnimationState);
  _stoppingCrawl = true;
  _mover->StopMovement();
}

void Crawl::OnStopAbility() {
  _startingCrawl = false;
  _stoppingCrawl = false;
  _capsule->ResetCapsuleSize();
}

bool Crawl::ForceCrawlByHeight() const {
  return HasCeiling(_defaultCapsuleRadius, MaxHeightToStartCrawl, capsuleHeightOnCrawl, obstaclesMask);
}

}  // namespace character
