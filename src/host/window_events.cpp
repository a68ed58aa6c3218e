/*
 * Turns SDL's events into the engine's input: keys become engine keys, the left mouse button
 * becomes one finger, and touches on the screen become fingers of their own. Once the queue is
 * drained, the pump passes the window's size to the device and applies the cursor state that the
 * device asks for. Minimising suspends the engine and restoring resumes it, while a request to
 * quit only sets a flag.
 */
#include "host/window_events.h"

#include <SDL.h>

#include "engine/engine.h"
#include "host/key_fingers.h"

namespace host {
namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;

/// The keys that steer go by their place on the keyboard.
constexpr std::pair<SDL_Scancode, Key> kKeysByPlace[] = {
    {SDL_SCANCODE_W, Key::W}, {SDL_SCANCODE_A, Key::A}, {SDL_SCANCODE_S, Key::S}, {SDL_SCANCODE_D, Key::D}};

/// The others go by what is printed on them.
constexpr std::pair<SDL_Keycode, Key> kKeysByName[] = {{SDLK_UP, Key::Up},
                                                       {SDLK_DOWN, Key::Down},
                                                       {SDLK_LEFT, Key::Left},
                                                       {SDLK_RIGHT, Key::Right},
                                                       {SDLK_SPACE, Key::Space},
                                                       {SDLK_LSHIFT, Key::Shift},
                                                       {SDLK_RSHIFT, Key::Shift},
                                                       {SDLK_LCTRL, Key::Control},
                                                       {SDLK_RCTRL, Key::Control},
                                                       {SDLK_c, Key::C},
                                                       {SDLK_e, Key::E},
                                                       {SDLK_f, Key::F},
                                                       {SDLK_p, Key::P},
                                                       {SDLK_q, Key::Q},
                                                       {SDLK_r, Key::R},
                                                       {SDLK_x, Key::X},
                                                       {SDLK_z, Key::Z},
                                                       {SDLK_F1, Key::F1},
                                                       {SDLK_ESCAPE, Key::Escape},
                                                       {SDLK_RETURN, Key::Enter},
                                                       {SDLK_KP_ENTER, Key::Enter},
                                                       {SDLK_BACKSPACE, Key::Backspace}};

// Place is tried before name: on a French keyboard the key at the place of W prints Z, and it
// gives `Key::W`, not `Key::Z`. A key in neither table gives nothing.
std::optional<Key> KeyOf(const SDL_Keysym& symbol) {
  for (const auto& [place, key] : kKeysByPlace) {
    if (place == symbol.scancode) return key;
  }
  for (const auto& [name, key] : kKeysByName) {
    if (name == symbol.sym) return key;
  }
  return std::nullopt;
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym);
  if (!key) return;
  // Releases always pass, but the repeats of a held key are dropped, except those of Backspace.
  if (event.state == SDL_RELEASED) {
    Input().ReleaseKey(*key);
  } else if (!event.repeat || key == Key::Backspace) {
    Input().PressKey(*key);
  }
}

}  // namespace

void WindowEvents::Pump() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  engine::Device& device = engine::CurrentDevice();
  // Keeps each side at 1 or more, even if SDL reports an empty drawable.
  device.screenSize = glm::max(window_.SizeInPixels(), 1.0f);
  window_.SetCursor(device.cursorVisible, device.cursorLocked);
}

void WindowEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // The events still in the queue are handled all the same.
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      // The button that holds the mouse's finger may come up elsewhere, and then no release ever comes here.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        Input().LiftFinger(kMouseFinger);
      }
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetMinimised(true);
      // A window can go from minimised straight to maximised, so both events count as a return.
      // Maximising a window that was not minimised changes nothing.
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        SetMinimised(false);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      // Typed text comes apart from the key events, with layout and shift already applied.
      Input().Type(event.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      HandleMouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      HandleFinger(event);
      break;
    default:
      break;
  }
}

void WindowEvents::HandleMouse(const SDL_Event& event) const {
  if (event.type == SDL_MOUSEMOTION) {
    // Without the left button held, the mouse has no finger down to move.
    if (event.motion.state & SDL_BUTTON_LMASK)
      Input().MoveFinger(kMouseFinger, window_.ToPixels({event.motion.x, event.motion.y}));
    return;
  }
  // The other buttons are ignored, both pressed and released.
  if (event.button.button != SDL_BUTTON_LEFT) return;
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    Input().PressFinger(kMouseFinger, window_.ToPixels({event.button.x, event.button.y}));
  } else {
    Input().LiftFinger(kMouseFinger);
  }
}

void WindowEvents::HandleFinger(const SDL_Event& event) const {
  // Keeps the low 24 bits, so that the masked 64-bit id fits an int: 0x1000005 becomes 5.
  constexpr SDL_FingerID kIdMask = 0xffffff;
  // A laptop's touch pad reports fingers too, but they are not on the screen.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

  const int finger = kFirstTouchFinger + static_cast<int>(event.tfinger.fingerId & kIdMask);
  // SDL gives touches as shares from the top left corner: (0.25, 0.1) on 1280 by 720 pixels
  // becomes (320, 648).
  const Vec2 position = Vec2{event.tfinger.x, 1 - event.tfinger.y} * window_.SizeInPixels();
  if (event.type == SDL_FINGERDOWN) Input().PressFinger(finger, position);
  if (event.type == SDL_FINGERMOTION) Input().MoveFinger(finger, position);
  if (event.type == SDL_FINGERUP) Input().LiftFinger(finger);
}

// The exchange hands back the old state, so a repeated event does nothing, and suspends and
// resumes alternate.
void WindowEvents::SetMinimised(bool minimised) {
  if (std::exchange(minimised_, minimised) == minimised) return;
  if (minimised) {
    engine::Engine::Current().Suspend();
  } else {
    engine::Engine::Current().Resume();
  }
}

}  // namespace host
