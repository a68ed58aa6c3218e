/*
 * Pushes SDL events into SDL's own queue, lets WindowEvents pump them into the engine and steps
 * it, then looks at the resulting input. The first fixture checks touches, keys and suspension on
 * a bare engine. The second plays the whole game and follows the mouse as far as the player's
 * movement.
 */
#include "host/window_events.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

#include "character/controllers/player_controller.h"
#include "engine/device/desktop_controls.h"
#include "support/game_test.h"

namespace engine {
namespace {

/// The window off screen is one pixel in size.
class WindowEventsTest : public support::EngineTest {
 protected:
  // All the events go in before one pump and one step, so they count as happening in the same
  // frame.
  void Send(std::vector<SDL_Event> happenings) {
    for (SDL_Event& event : happenings) SDL_PushEvent(&event);
    events.Pump();
    Step();
  }

  host::Window window = host::Window::OffScreen();
  host::WindowEvents events{window};
};

TEST_F(WindowEventsTest, FingersAndTheLeftMouseButtonAreSeparateTouchesMeasuredFromTheBottom) {
  // Finger 0 and the mouse are down together to show that the mouse does not share that finger's
  // identity. SDL measures y from the top, so its 0.25 becomes 0.75.
  Send({{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.25f, .y = 0.25f}},
        {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}}});
  ASSERT_EQ(Input().Touches().size(), 3u);
  EXPECT_EQ(Input().Touches()[0].position, Vec2(0.25f, 0.75f));

  Send({{.tfinger = {.type = SDL_FINGERUP, .fingerId = 1}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT}}});
  EXPECT_EQ(Input().Touches()[1].phase, TouchPhase::Ended);
  // Releasing the right button must not end the touch that the left one began.
  EXPECT_EQ(Input().Touches()[2].phase, TouchPhase::Stationary);
}

TEST_F(WindowEventsTest, AHeldKeyGoesDownOnce) {
  SDL_KeyboardEvent press{.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_E, SDLK_e}};
  Send({{.key = press}});
  EXPECT_TRUE(Input().WentDown(Key::E));

  // SDL marks the key presses it repeats while a key is held, and such a press is not a new one.
  press.repeat = 1;
  Send({{.key = press}});
  EXPECT_FALSE(Input().WentDown(Key::E));
  EXPECT_TRUE(Input().Held(Key::E));
}

TEST_F(WindowEventsTest, MinimisingPausesWithoutEndingAnotherPause) {
  const SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
  const SDL_Event restored{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}};
  // Two notices in a row count as one pause, since a single restore has to end it.
  Send({minimised, minimised});
  EXPECT_TRUE(Engine::Current().Suspended());
  Send({restored});
  EXPECT_FALSE(Engine::Current().Suspended());

  // This pause does not come from the window, so a restore without a minimise before it must leave
  // it alone.
  Engine::Current().Suspend();
  Send({restored});
  EXPECT_TRUE(Engine::Current().Suspended());
}

/// The whole game behind a window off screen that is as large as the tests' screen.
class WindowFocusTest : public support::GameTest {
 protected:
  WindowFocusTest() {
    // The window member already exists when this body runs, and it is the current one. It is
    // resized before the game starts, so that pixels of the tests' screen and of the window agree.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1280, 720);
    Play();
  }

  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    events.Pump();
    Step(2);
  }

  /// SDL measures the mouse from the top left corner.
  static SDL_Event Mouse(Uint32 type, Vec2 pixel) {
    // The tests give y from the bottom: 100 becomes 620 in a window 720 high.
    const auto x = static_cast<Sint32>(pixel.x), y = static_cast<Sint32>(720 - pixel.y);
    if (type == SDL_MOUSEMOTION) return {.motion = {.type = type, .state = SDL_BUTTON_LMASK, .x = x, .y = y}};
    return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
  }

  static Vec2 Pushed() { return Player().Get<character::PlayerController>()->Move; }

  host::Window window = host::Window::OffScreen();
  host::WindowEvents events{window};
};

TEST_F(WindowFocusTest, ALostFocusLiftsTheMousesFingerFromTheJoystick) {
  const Rect stick = Shared<DesktopControls>().joystick().value();
  Send(Mouse(SDL_MOUSEBUTTONDOWN, stick.Centre()));
  // Half the stick's height from its centre is a full push forward.
  Send(Mouse(SDL_MOUSEMOTION, stick.Centre() + Vec2(0, stick.Size().y / 2)));
  ASSERT_THAT(Pushed(), support::IsNear(Vec2(0, 1), 1e-4f));

  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_EQ(Pushed(), Vec2(0));
  // Back in focus with the button still down, the mouse pushes nothing until it is pressed again.
  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
  Send(Mouse(SDL_MOUSEMOTION, stick.Centre() + Vec2(stick.Size().x / 2, 0)));
  EXPECT_EQ(Pushed(), Vec2(0));
  // The release arrives for a touch that has already been lifted, and must change nothing.
  Send(Mouse(SDL_MOUSEBUTTONUP, stick.Centre()));
  EXPECT_EQ(Pushed(), Vec2(0));
}

}  // namespace
}  // namespace engine
