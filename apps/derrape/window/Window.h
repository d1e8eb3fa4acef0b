#pragma once
// The game's window: SDL video, a resizable window and its renderer (accelerated with vsync
// where the system has a graphics device, SDL's software renderer otherwise: see
// RendererChoice.h), and what the game asks of the application carried out on it: full screen,
// the cursor, web pages.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/sdl/SdlHandles.h"

namespace derrape {

class AppState;
class Log;

class Window {
 public:
  // Throws std::runtime_error when no window can be opened (no display, no video driver).
  Window(const std::string& title, int width, int height, bool fullScreen);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Handle() const { return window_.get(); }
  SDL_Renderer* Renderer() const { return renderer_.get(); }
  // Presenting waits for the display's refresh.
  bool VSync() const { return vsync_; }
  // The display's refresh rate in Hz, 0 when unknown.
  int RefreshRate() const;
  // Pixels of the drawing area.
  Vec2 Size() const;

  // Brings the window in line with the game's wishes and opens the web pages it queued.
  void Apply(AppState& app, Log& log);

 private:
  struct Video {  // SDL's video and pad subsystems, up first and down last.
    Video();
    ~Video();
  };
  Video video_;
  sdl::WindowPtr window_;
  sdl::RendererPtr renderer_;
  bool vsync_ = false;
  bool fullScreen_ = false;
  bool cursorVisible_ = true;
  bool cursorLocked_ = false;
};

}  // namespace derrape
