/*
 * Turns touches on a button into messages for the player object, one for a press and one for a
 * release. The pointer handlers set their flags before they call Send, which picks the flag to
 * pass on. OnFrame ends the one-frame flag and tints the graphic.
 */
#include "character/controllers/mobile_button.h"

#include "character/controllers/input_messages.h"
#include "character/tags.h"
#include "engine/scene/scene.h"

namespace character {
namespace {

/// In the order of `InputButton`.
constexpr std::array kButtonMessages = {messages::kJump,  messages::kRoll,        messages::kCrouch,
                                        messages::kCrawl, messages::kZoom,        messages::kInteract,
                                        messages::kDrop,  messages::kMobilePause, messages::kAttack};

}  // namespace

void MobileButton::OnCreate() {
  if (!player) player = engine::CurrentScene().FindTagged(kPlayerTag);
}

void MobileButton::OnPointerDown(const engine::PointerEvent& /*event*/) {
  wasPressed = true;
  pressing = true;
  Send();
}

void MobileButton::OnPointerUp(const engine::PointerEvent& /*event*/) {
  pressing = false;
  Send();
}

void MobileButton::OnFrame() {
  wasPressed = false;
  if (m_TargetGraphic) m_TargetGraphic->tint = pressing ? PressedColor : NormalColor;
}

void MobileButton::Send() {
  // Crouch and Zoom last as long as the touch. The others send `wasPressed`, which is already
  // false when the release comes in a later frame.
  const bool isHeld = Button == InputButton::Crouch || Button == InputButton::Zoom;
  player->Send(kButtonMessages[static_cast<size_t>(Button)], isHeld ? pressing : wasPressed);
}

}  // namespace character
