#pragma once
// UI pictures shown at another size than their texture's (the minimap, drawn at half its
// picture's size). SDL's software renderer stretches such a copy every frame, through a scratch
// surface it makes and frees each time, and then blends that; here the stretched picture is made
// once, by the same stretch, and copied at its own size: the same pixels.
#include <vector>

#include "engine/render/sdl/SdlHandles.h"

namespace derrape::sdl {

class StretchedImages {
 public:
  explicit StretchedImages(SDL_Renderer* target) : target_(target) {}

  // The whole of `source` stretched to `w` x `h` pixels as SDL stretches it when it copies it
  // there; null when it cannot be made, and the first time it is asked for: a picture shown at
  // that size two frames running is made (a bar that grows, at a new size every frame, is
  // left to SDL). Switches the render target for a moment when it is made: what is queued
  // elsewhere must be sent first.
  SDL_Texture* Get(SDL_Texture* source, int w, int h);
  // Drops the pictures not asked for since the last call.
  void Sweep();
  std::size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    SDL_Texture* source = nullptr;
    int w = 0;
    int h = 0;
    bool used = false;
    bool tried = false;  // Made, or failed to be.
    TexturePtr texture;
  };
  TexturePtr Make(SDL_Texture* source, int w, int h) const;

  SDL_Renderer* target_;
  std::vector<Entry> entries_;  // A few: one per stretched picture on the screen.
};

}  // namespace derrape::sdl
