#include "engine/render/sdl/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace derrape::sdl {

namespace {

// Whether every pixel of a 32-bit surface with an alpha channel is fully opaque.
bool AllOpaque(const SDL_Surface& s) {
  // Surfaces of another depth or without an alpha channel answer false, even if nothing in them is
  // see-through; they then keep their own format.
  const Uint32 mask = s.format->Amask;
  if (s.format->BytesPerPixel != 4 || mask == 0) return false;
  for (int y = 0; y < s.h; ++y) {
    // Rows are stepped by the pitch, which may be more than the width times four.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * s.pitch);
    for (int x = 0; x < s.w; ++x) {
      if ((row[x] & mask) != mask) return false;
    }
  }
  return true;
}

// Whether every pixel of a 32-bit surface holds the same value.
bool AllSame(const SDL_Surface& s) {
  if (s.format->BytesPerPixel != 4 || s.w <= 0 || s.h <= 0) return false;
  const Uint32 first = *static_cast<const Uint32*>(s.pixels);
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * s.pitch);
    for (int x = 0; x < s.w; ++x) {
      if (row[x] != first) return false;
    }
  }
  return true;
}

}  // namespace

// A resolution of zero or less becomes 1. If the renderer lists no formats, format_ stays unknown
// and Rasterise converts nothing.
TextureCache::TextureCache(SDL_Renderer* renderer, float resolution)
    : renderer_(renderer), resolution_(resolution > 0 ? resolution : 1.0f) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0)
    format_ = info.texture_formats[0];
}

SDL_Texture* TextureCache::Get(const Picture& picture, Log& log, bool* opaque, bool* uniform) {
  auto it = textures_.find(&picture);
  if (it == textures_.end() || it->second.file != picture.file || it->second.svg != picture.svg) {
    std::string error;
    bool solid = false;
    bool plain = false;
    TexturePtr texture = Rasterise(picture, error, solid, plain);
    if (!texture) log.Write(LogLevel::kError, "picture \"" + picture.name + "\": " + error);
    it = textures_
             .insert_or_assign(&picture,
                               Entry{picture.file, picture.svg, std::move(texture), solid, plain})
             .first;
  }
  if (opaque) *opaque = it->second.opaque;
  if (uniform) *uniform = it->second.uniform;
  return it->second.texture.get();
}

TexturePtr TextureCache::Rasterise(const Picture& picture, std::string& error, bool& opaque,
                                   bool& uniform) const {
  if (picture.file.empty() && picture.svg.empty()) {
    error = "no file to draw it from";
    return nullptr;
  }
  const std::string& from = picture.svg.empty() ? picture.file : picture.name;
  RwPtr file(picture.svg.empty()
                 ? SDL_RWFromFile(picture.file.c_str(), "rb")
                 : SDL_RWFromConstMem(picture.svg.data(), static_cast<int>(picture.svg.size())));
  if (!file) {
    error = from + ": " + SDL_GetError();
    return nullptr;
  }
  int w = static_cast<int>(std::lround(picture.pixels.x * resolution_));
  int h = static_cast<int>(std::lround(picture.pixels.y * resolution_));
  const int longest = std::max(w, h);
  if (longest > kMaxSide) {
    w = std::max(1, w * kMaxSide / longest);
    h = std::max(1, h * kMaxSide / longest);
  }
  // Zero sizes let SDL2_image take the file's own size; other formats ignore the size.
  SurfacePtr surface(IMG_LoadSizedSVG_RW(file.get(), std::max(w, 0), std::max(h, 0)));
  if (!surface) {
    SDL_RWseek(file.get(), 0, RW_SEEK_SET);
    surface.reset(IMG_Load_RW(file.get(), 0));
  }
  if (!surface) {
    error = from + ": " + IMG_GetError();
    return nullptr;
  }
  // An opaque picture is kept in the renderer's format and copied unblended: the same pixels,
  // copied rather than converted and blended one by one. The others keep their own format, so
  // their blending is done exactly as it always was.
  opaque = AllOpaque(*surface);
  uniform = AllSame(*surface);
  if (opaque && format_ != SDL_PIXELFORMAT_UNKNOWN && surface->format->format != format_ &&
      SDL_ISPIXELFORMAT_ALPHA(format_)) {
    if (SurfacePtr converted{SDL_ConvertSurfaceFormat(surface.get(), format_, 0)})
      surface = std::move(converted);
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) {
    error = from + ": " + SDL_GetError();
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

// Built on first use and then kept. After a failure dot_ is still null, so the next call tries
// again.
SDL_Texture* TextureCache::Dot() {
  if (dot_) return dot_.get();
  constexpr int kSize = 32;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return nullptr;
  auto* pixels = static_cast<Uint8*>(surface->pixels);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Measures from pixel centres, so the disc is symmetrical: x = 0 gives -0.96875 and x = 31
      // gives 0.96875.
      const float dx = (static_cast<float>(x) + 0.5f) / (kSize * 0.5f) - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / (kSize * 0.5f) - 1.0f;
      const float d = std::sqrt(dx * dx + dy * dy);
      // Solid in the middle, fading over the outer third.
      const float alpha = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
      Uint8* p = pixels + y * surface->pitch + x * 4;
      // The colour stays white even where alpha is 0, so linear filtering does not draw a dark rim
      // around the dot.
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<Uint8>(alpha * 255.0f);
    }
  }
  dot_.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (dot_) {
    SDL_SetTextureBlendMode(dot_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(dot_.get(), SDL_ScaleModeLinear);
  }
  return dot_.get();
}

}  // namespace derrape::sdl
