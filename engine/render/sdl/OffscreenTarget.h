#pragma once
// A drawing target with no window: an RGBA surface and SDL's software renderer on it. Serves
// screenshots of headless runs and the screenshot tests; needs no video driver.
#include <string>

#include "engine/render/sdl/SdlHandles.h"

namespace derrape::sdl {

class OffscreenTarget {
 public:
  // Throws std::runtime_error when SDL cannot make the surface or the renderer.
  OffscreenTarget(int width, int height);

  SDL_Renderer* Renderer() const { return renderer_.get(); }
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  // The colour drawn at a pixel (after the queued drawing has been carried out).
  SDL_Color Pixel(int x, int y);

 private:
  SurfacePtr surface_;
  RendererPtr renderer_;
};

// Writes what `renderer` has drawn so far as a PNG file; "" or the problem. Call it before
// presenting a window's frame.
std::string SavePng(SDL_Renderer* renderer, const std::string& path);

}  // namespace derrape::sdl
