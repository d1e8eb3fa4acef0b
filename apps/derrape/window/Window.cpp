#include "apps/derrape/window/Window.h"

#include <stdexcept>

#include "apps/derrape/window/RendererChoice.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace derrape {

Window::Video::Video() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("no video: ") + SDL_GetError());
}

Window::Video::~Video() {
  // SDL counts the users of each subsystem, so these flags must match those of the constructor.
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

Window::Window(const std::string& title, int width, int height, bool fullScreen) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 width, height, flags));
  if (!window_) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
  fullScreen_ = fullScreen;
  if (ChooseRenderer() == RendererKind::kSoftware) {
    // Into the window's own pixels (X11 shared memory), not through an OpenGL texture, which
    // SDL would otherwise put under its software renderer. No vsync: the frame pacer keeps the
    // rate. SDL_RENDER_DRIVER, when set, still picks the renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    // SDL says that renderer waits for the display; it does not, and the pacer must know.
    SDL_RendererInfo made;
    if (renderer_ && SDL_GetRendererInfo(renderer_.get(), &made) == 0 &&
        (made.flags & SDL_RENDERER_SOFTWARE) != 0)
      SDL_RenderSetVSync(renderer_.get(), 0);
    // A system with no window pixels of its own (Wayland) takes the usual way below.
    if (!renderer_) SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  }
  if (!renderer_) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  }
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0)
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

Window::~Window() {
  // The renderer goes before its window.
  renderer_.reset();
  window_.reset();
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  // 0 stands for an unknown rate, which is also what SDL reports when the display does not give
  // one.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

Vec2 Window::Size() const {
  int w = 0;
  int h = 0;
  // Measured in output pixels, which can differ from the window's size in screen coordinates.
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

void Window::Apply(AppState& app, Log& log) {
  if (app.FullScreen() != fullScreen_) {
    // Stored before the switch is tried, so a failure is logged once and not repeated on each
    // call.
    fullScreen_ = app.FullScreen();
    if (SDL_SetWindowFullscreen(window_.get(), fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) !=
        0)
      log.Write(LogLevel::kError, std::string("full screen switch failed: ") + SDL_GetError());
  }
  if (app.CursorVisible() != cursorVisible_) {
    cursorVisible_ = app.CursorVisible();
    SDL_ShowCursor(cursorVisible_ ? SDL_ENABLE : SDL_DISABLE);
  }
  if (app.CursorLocked() != cursorLocked_) {
    // Locked: the pointer cannot leave the window.
    cursorLocked_ = app.CursorLocked();
    SDL_SetWindowGrab(window_.get(), cursorLocked_ ? SDL_TRUE : SDL_FALSE);
  }
  for (const std::string& url : app.TakeUrls()) {
    // A link that fails is logged and the rest are still opened.
    if (SDL_OpenURL(url.c_str()) != 0)
      log.Write(LogLevel::kError, "could not open " + url + ": " + SDL_GetError());
  }
}

}  // namespace derrape
