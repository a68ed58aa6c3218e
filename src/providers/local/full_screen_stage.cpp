/*
 * Runs one card from Open, through a countdown on each frame, to Close, which resumes the game and
 * reports the outcome.
 */
#include "providers/local/full_screen_stage.h"

#include "engine/engine.h"

namespace providers {

void FullScreenStage::Open(Showing showing) {
  showing_ = std::move(showing);
  secondsLeft_ = kDuration;
  dismissed_ = false;
  card_ = OpenCard(prefab_);
  card_->SetCaption(showing_.caption);
  card_->SetSecondsLeft(static_cast<int>(kDuration));
  card_->dismissed.Add(this, [this] { dismissed_ = true; });
  if (showing_.onTapped) card_->tapped.Add(this, showing_.onTapped);
  engine::Engine::Current().Suspend();
}

void FullScreenStage::BeginFrame() {
  if (!card_) return;
  secondsLeft_ -= engine::Time().realDelta;
  // If the time runs out in the frame of a dismissal, the card counts as watched to the end.
  if (secondsLeft_ <= 0 || dismissed_) return Close(secondsLeft_ <= 0);
  card_->SetSecondsLeft(static_cast<int>(std::ceil(secondsLeft_)));
}

void FullScreenStage::Close(bool watchedToTheEnd) {
  // `card_` and `showing_` are emptied before `onClosed` runs, so that callback may open the next
  // card.
  std::exchange(card_, {})->Object().Destroy();
  engine::Engine::Current().Resume();
  std::exchange(showing_, {}).onClosed(watchedToTheEnd);
}

}  // namespace providers
