#include "game/controls/player_input_source.h"

#include "character/tags.h"
#include "engine/scene/scene.h"
#include "foundation/events/observer.h"

namespace game {

using foundation::Observer;

constexpr std::string_view kPlayerInitTopic = "PlayerInit";

void PlayerInputSource::OnStart() {
  Observer::Instance().AddObserver(kPlayerInitTopic, {this, &PlayerInputSource::FindPlayer});
}

void PlayerInputSource::OnDestroy() {
  Observer::Instance().RemoveObserver(kPlayerInitTopic, {this, &PlayerInputSource::FindPlayer});
}

void PlayerInputSource::FindPlayer() {
  if (engine::SceneObject* tagged = engine::CurrentScene().FindTagged(character::kPlayerTag)) player = tagged;
}

void PlayerInputSource::SendToPlayer(std::string_view message, engine::Vec2 value) {
  if (player) player->Send(message, value);
}

}  // namespace game
