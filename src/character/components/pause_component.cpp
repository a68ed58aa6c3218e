/*
 * Switches game time, menu and cursor together. Every route, whether a direct call or a message,
 * ends in OnPause.
 */
#include "character/components/pause_component.h"

#include "character/controllers/input_messages.h"
#include "engine/core/time.h"
#include "engine/device/device.h"

namespace character {

void PauseComponent::OnStart() {
  // Remembers the cursor's state at the start, which OnPause brings back when play resumes.
  lockMode = engine::CurrentDevice().cursorLocked;
  visible = engine::CurrentDevice().cursorVisible;
}

void PauseComponent::OnPause(bool paused) {
  _isPaused = paused;
  engine::Time().scale = paused ? 0 : 1;
  if (pauseMenu) pauseMenu->SetActive(paused);
  // A pause always shows and frees the cursor.
  engine::CurrentDevice().cursorVisible = paused || visible;
  engine::CurrentDevice().cursorLocked = !paused && lockMode;
}

void PauseComponent::MobilePause(bool pressed) {
  if (pressed) OnPause(!_isPaused);
}

void PauseComponent::OnMessage(const engine::Message& message) {
  if (message.name == messages::kMobilePause) {
    MobilePause(message.As<bool>());
  } else if (message.name == messages::kPause) {
    // An input value stands for a key and toggles on its press; a plain bool sets the state
    // directly.
    const auto* key = std::get_if<engine::InputValue>(&message.argument);
    key ? MobilePause(key->pressed) : OnPause(message.As<bool>());
  }
}

}  // namespace character
