#include "engine/render/sdl/StretchedImages.h"

#include <algorithm>

namespace derrape::sdl {

SDL_Texture* StretchedImages::Get(SDL_Texture* source, int w, int h) {
  for (Entry& e : entries_) {
    if (e.source == source && e.w == w && e.h == h) {
      e.used = true;
      if (!e.tried) {
        e.texture = Make(source, w, h);
        e.tried = true;
      }
      return e.texture.get();
    }
  }
  entries_.push_back(Entry{source, w, h, true, false, nullptr});
  return nullptr;
}

TexturePtr StretchedImages::Make(SDL_Texture* source, int w, int h) const {
  Uint32 format = 0;
  if (w <= 0 || h <= 0 || SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr) != 0)
    return nullptr;
  // In the picture's own format, as SDL's scratch surface is: copied unblended into it, SDL
  // stretches it straight there, as it does into that surface before blending it.
  TexturePtr made(SDL_CreateTexture(target_, format, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!made) return nullptr;
  SDL_Texture* before = SDL_GetRenderTarget(target_);
  if (SDL_SetRenderTarget(target_, made.get()) != 0) return nullptr;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(source, &mode);
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  const SDL_Rect whole{0, 0, w, h};
  const int copied = SDL_RenderCopy(target_, source, nullptr, &whole);
  SDL_SetRenderTarget(target_, before);  // Runs the copy.
  SDL_SetTextureBlendMode(source, mode);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
  if (copied != 0) return nullptr;
  SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
  return made;
}

void StretchedImages::Sweep() {
  std::erase_if(entries_, [](const Entry& e) { return !e.used; });
  for (Entry& e : entries_) e.used = false;
}

}  // namespace derrape::sdl
