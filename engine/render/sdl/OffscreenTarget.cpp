/*
 * Sets up a memory surface with a software renderer drawing into it, reads single pixels back, and
 * saves a renderer's output as a PNG. The surface is made first and destroyed last, because the
 * renderer draws into its memory.
 */
#include "engine/render/sdl/OffscreenTarget.h"

#include <SDL2/SDL_image.h>

#include <stdexcept>

namespace derrape::sdl {

// The software renderer's own format: its blits need no conversion.
OffscreenTarget::OffscreenTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
  if (!surface_) throw std::runtime_error(std::string("off-screen surface: ") + SDL_GetError());
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
}

// SDL queues draw calls, so without the flush the surface could still hold older pixels. A
// position outside the surface gives transparent black.
SDL_Color OffscreenTarget::Pixel(int x, int y) {
  SDL_RenderFlush(renderer_.get());
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return SDL_Color{0, 0, 0, 0};
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 value = 0;
  // Four bytes per pixel: with a pitch of 400, pixel (3, 2) starts at byte 2 * 400 + 3 * 4 = 812.
  SDL_memcpy(&value, row + x * 4, sizeof(value));
  SDL_Color c;
  SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

std::string SavePng(SDL_Renderer* renderer, const std::string& path) {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return SDL_GetError();
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!shot) return SDL_GetError();
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) !=
      0)
    return std::string("reading the frame: ") + SDL_GetError();
  if (IMG_SavePNG(shot.get(), path.c_str()) != 0) return path + ": " + IMG_GetError();
  return "";
}

}  // namespace derrape::sdl
