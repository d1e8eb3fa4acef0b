#pragma once
// Textures for pictures: each SVG is rasterised through SDL2_image once, at its declared size
// times a resolution factor, and kept for the life of the cache. Also the built-in soft dot
// particles are drawn with.
#include <string>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/render/sdl/SdlHandles.h"

namespace derrape {
class Log;
}

namespace derrape::sdl {

class TextureCache {
 public:
  // `resolution` scales the declared pixel size (2: twice as sharp when zoomed in).
  explicit TextureCache(SDL_Renderer* renderer, float resolution = 1.0f);

  // The picture's texture, made on first use; null when it cannot be made (said once in `log`).
  // `opaque`, if given, says whether every pixel of the picture is fully opaque; `uniform`,
  // whether every pixel is the same (a plain box: any part of it looks like any other).
  SDL_Texture* Get(const Picture& picture, Log& log, bool* opaque = nullptr,
                   bool* uniform = nullptr);
  // A white disc with a soft edge.
  SDL_Texture* Dot();
  std::size_t Count() const { return textures_.size(); }

  // The longest side a picture is rasterised at.
  static constexpr int kMaxSide = 2048;

 private:
  struct Entry {
    // What the texture was made from; a replaced picture makes a new one.
    std::string file;
    std::string svg;
    TexturePtr texture;
    bool opaque = false;
    bool uniform = false;
  };
  TexturePtr Rasterise(const Picture& picture, std::string& error, bool& opaque,
                       bool& uniform) const;

  SDL_Renderer* renderer_;
  float resolution_;
  // The renderer's own texture format: opaque pictures are kept in it, so that SDL's software
  // renderer copies them without converting each pixel.
  Uint32 format_ = SDL_PIXELFORMAT_UNKNOWN;
  std::unordered_map<const Picture*, Entry> textures_;
  TexturePtr dot_;
};

}  // namespace derrape::sdl
