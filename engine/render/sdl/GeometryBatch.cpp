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

namespace {

// SDL's own test (SDL_RenderGeometry on the software renderer) of whether the triangle `k`
// after the triangle `prev`, two corners shared, make an upright rectangle: its corner with the
// least x and y, the one with the most, and the other corner of each triangle in line with them.
bool LooksUpright(const SDL_Vertex* v, const int (&prev)[3], const int (&k)[3]) {
  auto x = [&](int i) { return v[i].position.x; };
  auto y = [&](int i) { return v[i].position.y; };
  const int a = x(k[0]) <= x(k[1]) && y(k[0]) <= y(k[1])
                    ? (x(k[0]) <= x(k[2]) && y(k[0]) <= y(k[2]) ? k[0] : k[2])
                    : (x(k[1]) <= x(k[2]) && y(k[1]) <= y(k[2]) ? k[1] : k[2]);
  const int b = x(k[0]) >= x(k[1]) && y(k[0]) >= y(k[1])
                    ? (x(k[0]) >= x(k[2]) && y(k[0]) >= y(k[2]) ? k[0] : k[2])
                    : (x(k[1]) >= x(k[2]) && y(k[1]) >= y(k[2]) ? k[1] : k[2]);
  auto other = [&](const int(&t)[3]) {
    return t[0] != a && t[0] != b ? t[0] : t[1] != a && t[1] != b ? t[1] : t[2];
  };
  auto square = [&](int c) {
    return (x(a) == x(c) && y(b) == y(c)) || (y(a) == y(c) && x(b) == x(c));
  };
  return square(other(k)) && square(other(prev));
}

// Whether the four corners from `first` on are an upright rectangle.
bool Upright(const SDL_Vertex* v) {
  for (int i = 0; i < 4; ++i) {
    const SDL_FPoint& a = v[i].position;
    const SDL_FPoint& b = v[(i + 1) % 4].position;
    if (a.x != b.x && a.y != b.y) return false;
  }
  return true;
}

}  // namespace

void GeometryBatch::Fan(int first, int count) {
  if (count == 4) {
    const SDL_Vertex* v = vertices_.data();
    const int prev[3] = {first, first + 1, first + 2};
    const int next[3] = {first, first + 2, first + 3};
    if (LooksUpright(v, prev, next) && !Upright(v + first)) {
      // The second triangle on copies of the shared corners: SDL then sees no rectangle.
      const SDL_Vertex a = vertices_[static_cast<std::size_t>(first)];
      const SDL_Vertex c = vertices_[static_cast<std::size_t>(first) + 2];
      vertices_.push_back(a);
      vertices_.push_back(c);
      const int copies = static_cast<int>(vertices_.size()) - 2;
      Triangle(first, first + 1, first + 2);
      Triangle(copies, copies + 1, first + 3);
      return;
    }
  }
  for (int i = 1; i + 1 < count; ++i) Triangle(first, first + i, first + i + 1);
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
