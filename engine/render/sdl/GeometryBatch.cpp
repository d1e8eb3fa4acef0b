#include "engine/render/sdl/GeometryBatch.h"

namespace derrape::sdl {

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {
  vertices_.reserve(4096);
  indices_.reserve(6144);
}

void GeometryBatch::Use(SDL_Texture* texture, bool opaque) {
  opaque = opaque && texture;
  if (texture == texture_ && opaque == opaque_) return;
  Flush();
  texture_ = texture;
  opaque_ = opaque;
}

int GeometryBatch::Vertex(Vec2 at, SDL_Color color, Vec2 uv) {
  // SDL refuses a whole call when one texture coordinate strays outside 0..1, as rounding in
  // tiles and cells can make it do by a hair; clamp here so one vertex cannot blank a batch.
  uv = glm::clamp(uv, Vec2(0.0f), Vec2(1.0f));
  vertices_.push_back(SDL_Vertex{SDL_FPoint{at.x, at.y}, color, SDL_FPoint{uv.x, uv.y}});
  return static_cast<int>(vertices_.size()) - 1;
}

void GeometryBatch::Triangle(int a, int b, int c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void GeometryBatch::Quad(int a, int b, int c, int d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void GeometryBatch::Flush() {
  if (!indices_.empty()) {
    if (texture_)
      SDL_SetTextureBlendMode(texture_, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (SDL_RenderGeometry(renderer_, texture_, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size())) != 0 &&
        lastError_.empty()) {
      lastError_ = SDL_GetError();
    }
    ++calls_;
    triangles_ += static_cast<int>(indices_.size() / 3);
  }
  vertices_.clear();
  indices_.clear();
}

void GeometryBatch::Clip(const SDL_Rect& rect) {
  Flush();
  SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace derrape::sdl
