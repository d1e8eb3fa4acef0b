#pragma once
// The SDL drawing backend: a world drawn into an SDL_Renderer it does not own (a window's, or a
// software one on a surface for screenshots and tests). Cameras by depth, each into its own
// viewport with its own projection; then the UI canvases over the whole target.
#include <memory>
#include <string>

#include "engine/render/DrawingLayers.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;

namespace derrape::sdl {

struct RenderStats {
  int cameras = 0;
  int items = 0;  // Sprites, particle systems and trails in the queue.
  int calls = 0;  // SDL_RenderGeometry calls.
  int triangles = 0;
};

class SdlRenderer : public Renderer {
 public:
  // `resolution` scales the pixel size pictures are rasterised at.
  explicit SdlRenderer(SDL_Renderer* target, float resolution = 1.0f);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Draw(World& world) override;
  Vec2 OutputSize() const override;

  void SetLayers(DrawingLayers layers);
  // Empty when texts can be drawn; otherwise why not (the font is missing).
  const std::string& TextProblem() const;
  const RenderStats& LastFrame() const { return stats_; }
  // Text textures made so far; a steady screen adds none.
  std::size_t TextRenders() const;

 private:
  struct Parts;
  SDL_Renderer* target_;
  std::unique_ptr<Parts> parts_;
  RenderStats stats_;
};

}  // namespace derrape::sdl
