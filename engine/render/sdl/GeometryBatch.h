#pragma once
// Triangles queued for SDL_RenderGeometry, one call per run of the same texture. The buffers
// keep their capacity, so a steady frame queues without allocating.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/sdl/SdlHandles.h"

namespace derrape::sdl {

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer);

  // Triangles from now on use `texture` (null: plain colour); a change flushes the queue.
  // `opaque`: the texture is fully opaque and the triangles are plain white, so they are
  // copied without blending (the same pixels; SDL's software renderer copies them far faster).
  void Use(SDL_Texture* texture, bool opaque = false);
  // A vertex at pixel `at`; returns its index for Triangle.
  int Vertex(Vec2 at, SDL_Color color, Vec2 uv);
  void Triangle(int a, int b, int c);
  // A rectangle from its four corners in order round it, as two triangles.
  void Quad(int a, int b, int c, int d);
  // A convex polygon of `count` vertices from `first` on, in order round it, as a fan. SDL's
  // software renderer copies two triangles it takes for an upright rectangle as that rectangle;
  // a four-cornered one that only looks like one to it (two corners level, two others in line)
  // gets triangles of its own vertices, so it fills its own outline.
  void Fan(int first, int count);
  // Draws what is queued.
  void Flush();
  // Draws what is queued, then limits what follows to `rect` (viewport pixels).
  void Clip(const SDL_Rect& rect);

  // Since the last ResetCounts: draw calls and triangles sent.
  int Calls() const { return calls_; }
  int Triangles() const { return triangles_; }
  void ResetCounts() { calls_ = triangles_ = 0; }
  // The first error SDL gave for a draw call since the last TakeError (empty: none).
  std::string TakeError() { return std::exchange(lastError_, {}); }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  bool opaque_ = false;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int calls_ = 0;
  int triangles_ = 0;
  std::string lastError_;
};

}  // namespace derrape::sdl
