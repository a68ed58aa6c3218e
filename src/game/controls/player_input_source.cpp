/*
 * Fetches the player from the game controller whenever the init topic is announced, and passes
 * control messages on to it. A derived class that overrides OnStart or OnDestroy must call these,
 * or the observer is not added or removed.
 */
#include "game/controls/player_input_source.h"

#include "foundation/events/observer.h"
#include "game/bases/game_control.h"

namespace game {

using foundation::Observer;

void PlayerInputSource::OnStart() {
  Observer::Instance().AddObserver(kPlayerInitTopic, {this, &PlayerInputSource::FindPlayer});
}

void PlayerInputSource::OnDestroy() {
  Observer::Instance().RemoveObserver(kPlayerInitTopic, {this, &PlayerInputSource::FindPlayer});
}

void PlayerInputSource::FindPlayer() {
  if (GameControl::Global) player = GameControl::Global->Player;
}

void PlayerInputSource::SendToPlayer(std::string_view message, engine::Message::Argument value) {
  if (player) player->Send(message, value);
}

}  // namespace game
