#include "engine/render/sdl/SdlRenderer.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/SettledLayers.h"
#include "engine/render/sdl/GeometryBatch.h"
#include "engine/render/sdl/LayerCache.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/render/sdl/TextureCache.h"
#include "engine/render/sdl/UiPainter.h"
#include "engine/render/sdl/WorldPainter.h"

namespace derrape::sdl {

namespace {

// A failed query counts as not software, which leaves the layer cache off.
bool IsSoftware(SDL_Renderer* target) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A camera's viewport in whole target pixels, as it is drawn.
SDL_Rect ViewportRect(const CameraView& view) {
  const PixelBox& box = view.Viewport();
  return SDL_Rect{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                  static_cast<int>(box.h)};
}

// Whether the cameras that clear their viewport cover the whole target between them, without
// overlapping (a split screen's halves): then no pixel of the black behind them would show.
bool Covered(const std::vector<const Camera*>& cameras, Vec2 output) {
  const long total = static_cast<long>(output.x) * static_cast<long>(output.y);
  long area = 0;
  std::vector<SDL_Rect> rects;
  for (const Camera* camera : cameras) {
    if (camera->clearColor.a <= 0) continue;
    const CameraView view(*camera, output);
    if (view.Empty()) continue;
    const SDL_Rect r = ViewportRect(view);
    if (r.x < 0 || r.y < 0 || r.x + r.w > static_cast<int>(output.x) ||
        r.y + r.h > static_cast<int>(output.y))
      return false;
    for (const SDL_Rect& other : rects) {
      if (SDL_HasIntersection(&r, &other)) return false;
    }
    rects.push_back(r);
    area += static_cast<long>(r.w) * static_cast<long>(r.h);
  }
  return total > 0 && area == total;
}

}  // namespace

struct SdlRenderer::Parts {
  Parts(SDL_Renderer* target, float resolution)
      : textures(target, resolution),
        texts(target),
        batch(target),
        world(batch, textures, IsSoftware(target)),
        ui(target, batch, textures, texts, IsSoftware(target) && SDL_RenderTargetSupported(target)),
        cache(target, batch, world),
        // Where the back layers cost far more to rasterise than to copy; a GPU draws them anyway.
        cacheOn(IsSoftware(target) && SDL_RenderTargetSupported(target)) {}
  TextureCache textures;
  TextCache texts;
  GeometryBatch batch;
  WorldPainter world;
  UiPainter ui;
  DrawQueue queue;
  SettledLayers settled;
  LayerCache cache;
  bool cacheOn;
  bool textProblemSaid = false;
  bool drawProblemSaid = false;
};

SdlRenderer::SdlRenderer(SDL_Renderer* target, float resolution)
    : target_(target), parts_(std::make_unique<Parts>(target, resolution)) {}

// Defined here because unique_ptr needs the complete Parts to destroy it.
SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::SetLayers(DrawingLayers layers) { parts_->queue.SetLayers(std::move(layers)); }

// Turning it on is a request: the cache stays off unless the target is a software renderer that
// supports render targets. Turning it off also frees the stored pictures.
void SdlRenderer::SetLayerCache(bool on) {
  Parts& p = *parts_;
  p.cacheOn = on && IsSoftware(target_) && SDL_RenderTargetSupported(target_);
  if (!p.cacheOn) p.cache.Clear();
}

bool SdlRenderer::LayerCacheOn() const { return parts_->cacheOn; }

void SdlRenderer::SetDrawRoundCovered(bool on) { parts_->world.SetDrawRoundCovered(on); }

int SdlRenderer::LayerCacheRedraws() const { return parts_->cache.Redraws(); }

const std::string& SdlRenderer::TextProblem() const { return parts_->texts.Problem(); }

std::size_t SdlRenderer::TextRenders() const { return parts_->texts.Renders(); }

Vec2 SdlRenderer::OutputSize() const {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(target_, &w, &h) != 0) return Vec2(0, 0);
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

void SdlRenderer::Draw(World& world) {
  Parts& p = *parts_;
  Log& log = world.GetLog();
  if (!p.textProblemSaid && !p.texts.Problem().empty()) {
    log.Write(LogLevel::kWarning, p.texts.Problem());
    p.textProblemSaid = true;
  }
  const Vec2 output = OutputSize();
  p.queue.Gather(world, log);
  p.batch.ResetCounts();
  const std::span<const DrawItem> items = p.queue.Items();
  std::span<const DrawItem> settled;
  if (p.cacheOn) {
    p.settled.Update(items, p.queue.Layers().Count());
    settled = items.first(p.settled.Count());
  }

  SDL_RenderSetViewport(target_, nullptr);
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  // Black behind everything, unless the cameras clear the whole target anyway (one over all
  // of it, or a split screen's halves).
  if (!Covered(p.queue.Cameras(), output)) {
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
  }

  int cameras = 0;
  int cached = 0;
  for (const Camera* camera : p.queue.Cameras()) {
    const CameraView view(*camera, output);
    if (view.Empty()) continue;
    ++cameras;
    const SDL_Rect viewport = ViewportRect(view);
    SDL_RenderSetViewport(target_, &viewport);
    const SDL_Rect clip{0, 0, viewport.w, viewport.h};
    SDL_RenderSetClipRect(target_, &clip);
    // A camera whose clear colour is transparent draws over what earlier cameras drew, so only
    // an opaque one can take its back layers from a picture of its own.
    const Color& c = camera->clearColor;
    std::size_t first = 0;
    if (c.a > 0 && p.cacheOn &&
        p.cache.Show(*camera, view, viewport, settled, p.settled.Fingerprint(), log)) {
      first = settled.size();
      cached += static_cast<int>(first);
    } else if (c.a > 0) {
      const SDL_Color fill = ToSdl(c.r, c.g, c.b, 1.0f);
      SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(target_, fill.r, fill.g, fill.b, 255);
      SDL_RenderFillRect(target_, nullptr);
    }
    // Plain-colour shapes (no picture) blend by the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    p.world.Paint(view, items.subspan(first), log);
    p.batch.Flush();
  }
  p.cache.EndFrame();
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_RenderSetViewport(target_, nullptr);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  p.ui.Paint(p.queue.Canvases(), output, log);
  p.batch.Flush();
  p.texts.Sweep();
  // A refused draw call loses a whole run of shapes: say so once, not every frame.
  if (std::string error = p.batch.TakeError(); !error.empty() && !p.drawProblemSaid) {
    log.Write(LogLevel::kError, "Drawing: SDL refused a draw call: " + error);
    p.drawProblemSaid = true;
  }

  stats_ = RenderStats{cameras, static_cast<int>(items.size()), p.batch.Calls(),
                       p.batch.Triangles(), cached};
}

}  // namespace derrape::sdl
