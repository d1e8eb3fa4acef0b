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
  int cachedItems = 0;  // Items copied from the cameras' pictures of their back layers.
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
  // Whether the back layers that hold still are kept as a picture per camera and copied (on by
  // default where it pays: SDL's software renderer). Off, everything is drawn every frame.
  void SetLayerCache(bool on);
  bool LayerCacheOn() const;
  // Whether pictures on a tilted or chasing view are drawn round what later opaque pictures
  // cover (on by default): the same frame, fewer pixels filled twice.
  void SetDrawRoundCovered(bool on);
  // Times a camera's picture of its back layers was drawn (again) so far.
  int LayerCacheRedraws() const;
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
