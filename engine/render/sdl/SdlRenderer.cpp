#include "engine/render/sdl/SdlRenderer.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/sdl/GeometryBatch.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/render/sdl/TextureCache.h"
#include "engine/render/sdl/UiPainter.h"
#include "engine/render/sdl/WorldPainter.h"

namespace derrape::sdl {

namespace {

bool IsSoftware(SDL_Renderer* target) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

struct SdlRenderer::Parts {
  Parts(SDL_Renderer* target, float resolution)
      : textures(target, resolution),
        texts(target),
        batch(target),
        world(batch, textures, IsSoftware(target)),
        ui(batch, textures, texts) {}
  TextureCache textures;
  TextCache texts;
  GeometryBatch batch;
  WorldPainter world;
  UiPainter ui;
  DrawQueue queue;
  bool textProblemSaid = false;
};

SdlRenderer::SdlRenderer(SDL_Renderer* target, float resolution)
    : target_(target), parts_(std::make_unique<Parts>(target, resolution)) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::SetLayers(DrawingLayers layers) { parts_->queue.SetLayers(std::move(layers)); }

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
    log.Write(p.texts.Problem());
    p.textProblemSaid = true;
  }
  const Vec2 output = OutputSize();
  p.queue.Gather(world, log);
  p.batch.ResetCounts();

  SDL_RenderSetViewport(target_, nullptr);
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  // Black behind everything, unless the first camera clears the whole target anyway.
  const auto& live = p.queue.Cameras();
  const bool covered = !live.empty() && live.front()->clearColor.a > 0 &&
                       live.front()->viewport == Rect{{0, 0}, {1, 1}};
  if (!covered) {
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
  }

  int cameras = 0;
  for (const Camera* camera : p.queue.Cameras()) {
    const CameraView view(*camera, output);
    if (view.Empty()) continue;
    ++cameras;
    const PixelBox& box = view.Viewport();
    const SDL_Rect viewport{static_cast<int>(box.x), static_cast<int>(box.y),
                            static_cast<int>(box.w), static_cast<int>(box.h)};
    SDL_RenderSetViewport(target_, &viewport);
    const SDL_Rect clip{0, 0, viewport.w, viewport.h};
    SDL_RenderSetClipRect(target_, &clip);
    // A camera whose clear colour is transparent draws over what earlier cameras drew.
    const Color& c = camera->clearColor;
    if (c.a > 0) {
      const SDL_Color fill = ToSdl(c.r, c.g, c.b, 1.0f);
      SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(target_, fill.r, fill.g, fill.b, 255);
      SDL_RenderFillRect(target_, nullptr);
    }
    // Plain-colour shapes (no picture) blend by the renderer's draw mode.
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    p.world.Paint(view, p.queue.Items(), log);
    p.batch.Flush();
  }
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_RenderSetViewport(target_, nullptr);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  p.ui.Paint(p.queue.Canvases(), output, log);
  p.batch.Flush();
  p.texts.Sweep();

  stats_ = RenderStats{cameras, static_cast<int>(p.queue.Items().size()), p.batch.Calls(),
                       p.batch.Triangles()};
}

}  // namespace derrape::sdl
