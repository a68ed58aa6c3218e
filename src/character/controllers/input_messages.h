#pragma once

#include <string_view>

/// The messages through which a player's character is controlled. The first two carry a vector, the others a bool;
/// any of them may carry an `engine::InputValue` instead. A look may also come as an `engine::Motion`: a swipe's
/// distance in this frame, where a vector is a rate.
namespace character::messages {

inline constexpr std::string_view kMove = "OnMove";
inline constexpr std::string_view kLook = "OnLook";
inline constexpr std::string_view kJump = "OnJump";
inline constexpr std::string_view kWalk = "OnWalk";
inline constexpr std::string_view kRoll = "OnRoll";
inline constexpr std::string_view kCrouch = "OnCrouch";
inline constexpr std::string_view kCrawl = "OnCrawl";
inline constexpr std::string_view kZoom = "OnZoom";
inline constexpr std::string_view kInteract = "OnInteract";
inline constexpr std::string_view kLookAround = "OnLookAround";
inline constexpr std::string_view kDrop = "OnDrop";
inline constexpr std::string_view kAttack = "OnAttack";
inline constexpr std::string_view kMobilePause = "MobilePause";
inline constexpr std::string_view kPause = "OnPause";

}  // namespace character::messages
