/*
 * Starts SDL's video, creates a visible or hidden window with an OpenGL ES context, and answers
 * questions about both. SDL must be up before the window and the window before the context; the
 * members' order of declaration sees to that, in building as in tearing down. The queries of the
 * driver need the context to be current on the calling thread.
 */
#include "host/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
// Unloading the graphics driver would make all that it still holds look leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }
// SDL's link to the desktop loses a buffer of its own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
#endif

namespace host {
namespace {

constexpr std::string_view kSoftwareDrivers[] = {"llvmpipe", "softpipe", "Software"};

// Call it right after the SDL call that failed, before another one replaces the error text.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Without a display SDL falls back on a driver that shows nothing.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy";
}

std::string DriverText(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

int DriverNumber(GLenum name) {
  GLint number = 0;
  glGetIntegerv(name, &number);
  return number;
}

}  // namespace

Window::Video::Video(bool visible) {
  // Otherwise SDL would catch SIGINT and SIGTERM itself; the program installs its own handlers.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Touch and mouse stay apart, so that one touch does not arrive twice, as a finger and as a
  // click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Looking for a Wayland display that is not there makes its library print a complaint of its own.
  if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // Override priority wins even over a driver chosen in the environment.
  if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

  const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
  if (visible && !(started && HasDisplay())) {
    // The destructor does not run when a constructor throws, so SDL is shut down here.
    SDL_Quit();
    throw std::runtime_error("there is no display; --frames N runs the game without one");
  }
  if (!started) Fail("cannot draw off screen");
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(std::optional<glm::ivec2> size)
    : visible_(size.has_value()),
      video_(visible_),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
  // The attributes come before the window, because SDL uses them when it creates it.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const glm::ivec2 extent = size.value_or(glm::ivec2{1});
  const Uint32 flags =
      SDL_WINDOW_OPENGL | (visible_ ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
  window_.reset(
      SDL_CreateWindow("Tidehaul", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, extent.x, extent.y, flags));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  // Covers a failed window too, since `context_` is then still null.
  if (!context_) Fail("OpenGL ES 3.0 is not available");
  if (visible_) SDL_GL_SetSwapInterval(1);
}

void Window::DescribeGraphics(engine::SystemInfo& system) const {
  constexpr std::pair kFirstWithCompute{3, 1};
  system.graphicsDevice = DriverText(GL_RENDERER);
  system.graphicsVendor = DriverText(GL_VENDOR);
  system.graphicsInterface = DriverText(GL_VERSION);
  system.largestTexture = DriverNumber(GL_MAX_TEXTURE_SIZE);
  system.mostSamples = DriverNumber(GL_MAX_SAMPLES);
  // Pairs compare major first, then minor: 3.1 and 3.2 pass, 3.0 does not.
  system.hasComputeShaders =
      std::pair(DriverNumber(GL_MAJOR_VERSION), DriverNumber(GL_MINOR_VERSION)) >= kFirstWithCompute;
  system.hasInstancing = true;
}

bool Window::IsAccelerated() const {
  const std::string driver = DriverText(GL_RENDERER);
  return std::ranges::none_of(kSoftwareDrivers,
                              [&](std::string_view name) { return driver.find(name) != driver.npos; });
}

engine::Vec2 Window::SizeInPixels() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return size;
}

engine::Vec2 Window::ToPixels(engine::Vec2 point) const {
  glm::ivec2 size{0};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  // With a window of 1280 by 720 units drawn at 2560 by 1440 pixels, (320, 180) becomes shares of
  // 0.25 each and then (640, 1080). The lower bound of 1 avoids a division by zero.
  const engine::Vec2 share = point / engine::Vec2(glm::max(size, 1));
  return engine::Vec2{share.x, 1 - share.y} * SizeInPixels();
}

void Window::SetCursor(bool visible, bool confined) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  SDL_SetWindowMouseGrab(window_.get(), confined ? SDL_TRUE : SDL_FALSE);
}

void Window::TakeContext() {
  if (SDL_GL_MakeCurrent(window_.get(), context_.get()) != 0) Fail("cannot take up the OpenGL context");
}

void Window::LetGoOfContext() {
  if (SDL_GL_MakeCurrent(window_.get(), nullptr) != 0) Fail("cannot let go of the OpenGL context");
}

void Window::Present() {
  if (visible_) return SDL_GL_SwapWindow(window_.get());

  // Stores a fence for this frame and takes out the one before, which is waited for below; the
  // first call finds none and returns.
  auto* previous = static_cast<GLsync>(std::exchange(lastFrame_, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)));
  // Sends the new fence to the GPU; the wait in the next call passes no flush flag and relies on
  // this.
  glFlush();
  if (!previous) return;
  glClientWaitSync(previous, 0, GL_TIMEOUT_IGNORED);
  glDeleteSync(previous);
}

}  // namespace host
