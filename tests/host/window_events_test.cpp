#include "host/window_events.h"

#include <SDL2/SDL_events.h>

#include "support/test_engine.h"

namespace engine {
namespace {

/// The window off screen is one pixel in size.
class WindowEventsTest : public support::EngineTest {
 protected:
  void Send(std::vector<SDL_Event> happenings) {
    for (SDL_Event& event : happenings) SDL_PushEvent(&event);
    events.Pump();
    Step();
  }

  host::Window window = host::Window::OffScreen();
  host::WindowEvents events{window};
};

TEST_F(WindowEventsTest, FingersAndTheLeftMouseButtonAreSeparateTouchesMeasuredFromTheBottom) {
  Send({{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.25f, .y = 0.25f}},
        {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}}});
  ASSERT_EQ(Input().Touches().size(), 3u);
  EXPECT_EQ(Input().Touches()[0].position, Vec2(0.25f, 0.75f));

  Send({{.tfinger = {.type = SDL_FINGERUP, .fingerId = 1}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT}}});
  EXPECT_EQ(Input().Touches()[1].phase, TouchPhase::Ended);
  EXPECT_EQ(Input().Touches()[2].phase, TouchPhase::Stationary);
}

TEST_F(WindowEventsTest, AHeldKeyGoesDownOnce) {
  SDL_KeyboardEvent press{.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_E, SDLK_e}};
  Send({{.key = press}});
  EXPECT_TRUE(Input().WentDown(Key::E));

  press.repeat = 1;
  Send({{.key = press}});
  EXPECT_FALSE(Input().WentDown(Key::E));
  EXPECT_TRUE(Input().Held(Key::E));
}

TEST_F(WindowEventsTest, MinimisingPausesWithoutEndingAnotherPause) {
  const SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
  const SDL_Event restored{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}};
  Send({minimised, minimised});
  EXPECT_TRUE(Engine::Current().Suspended());
  Send({restored});
  EXPECT_FALSE(Engine::Current().Suspended());

  Engine::Current().Suspend();
  Send({restored});
  EXPECT_TRUE(Engine::Current().Suspended());
}

}  // namespace
}  // namespace engine
