/*
 * Ties each SDL and SDL_ttf handle type to its release function through one shared deleter, and
 * converts float colours to SDL's byte colours.
 */
#pragma once
// Owners for SDL's C handles, so every texture, surface and font is freed exactly once.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <memory>

namespace derrape::sdl {

// The pointer's type picks the overload, and unique_ptr skips the call for null. Fonts still have
// to be closed before TTF_Quit, which the deleter cannot see to.
struct SdlDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RwPtr = std::unique_ptr<SDL_RWops, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

// Colour channels 0..1 as bytes, clamped.
inline SDL_Color ToSdl(float r, float g, float b, float a) {
  // The ends are tested first so the cast stays within 0..255; between them it rounds to nearest,
  // so 0.5 gives 127.5 and then 128.
  auto byte = [](float v) {
    return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : std::lround(v * 255.0f));
  };
  return SDL_Color{byte(r), byte(g), byte(b), byte(a)};
}

}  // namespace derrape::sdl
