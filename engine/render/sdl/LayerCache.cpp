/*
 * Keeps one texture per camera with the settled back layers painted into it, and copies from it
 * while it still matches. Show compares the view and the fingerprint with those of the last
 * redraw, calls Redraw if they differ and the view is steady, and returns true only once the
 * picture has been copied. An orthographic texture is wider than the viewport, so small camera
 * moves just shift the part copied. EndFrame must follow the frame's Show calls, because
 * steadiness and reuse are judged by frame numbers.
 */
#include "engine/render/sdl/LayerCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/sdl/GeometryBatch.h"
#include "engine/render/sdl/WorldPainter.h"

namespace derrape::sdl {

namespace {

// Of the view's width and height, the part added on each side for the camera to move in.
constexpr float kMarginShare = 0.125f;

}  // namespace

LayerCache::ViewKey LayerCache::KeyOf(const Camera& camera, const CameraView& view) {
  ViewKey k;
  k.orthographic = camera.orthographic;
  k.rotation = camera.GetTransform().Rotation();
  const PixelBox& box = view.Viewport();
  k.viewport = Vec4(box.x, box.y, box.w, box.h);
  k.clear = Vec4(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1);
  // An orthographic position stays out of the key, as a pan only shifts the picture; in
  // perspective a move changes how things line up, so position counts.
  if (camera.orthographic) {
    k.lens = Vec4(camera.size, 0, 0, 0);
  } else {
    k.position = view.Position();
    k.lens = Vec4(0, camera.fieldOfView, view.NearClip(), view.FarClip());
  }
  return k;
}

LayerCache::Entry& LayerCache::EntryFor(const Camera& camera) {
  for (Entry& e : entries_)
    if (e.camera == &camera) return e;
  entries_.emplace_back().camera = &camera;  // Once per camera, not per frame.
  return entries_.back();
}

bool LayerCache::Source(const Entry& e, const CameraView& view, SDL_Rect& source) {
  const PixelBox& box = view.Viewport();
  // An 800 by 600 orthographic view has margins of 100 and 75, so its texture is 1000 by 750 and
  // source.x may run from 0 to 200 before a redraw is due.
  const Vec2 at = e.margin + (e.builtKey.orthographic ? view.PixelOffsetFrom(e.builtAt) : Vec2(0));
  source = SDL_Rect{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)),
                    static_cast<int>(box.w), static_cast<int>(box.h)};
  return source.x >= 0 && source.y >= 0 && source.x + source.w <= e.width &&
         source.y + source.h <= e.height;
}

bool LayerCache::Show(const Camera& camera, const CameraView& view, const SDL_Rect& viewport,
                      std::span<const DrawItem> settled, std::uint64_t fingerprint, Log& log) {
  Entry& e = EntryFor(camera);
  const ViewKey key = KeyOf(camera, view);
  const bool steadyView = e.seenFrame + 1 == frame_ && e.key == key;
  // Stored even when nothing is settled, so the next frame can tell whether the view held.
  e.key = key;
  e.seenFrame = frame_;
  if (settled.empty()) return false;

  SDL_Rect source;
  const bool fits =
      e.built && e.builtKey == key && e.builtFingerprint == fingerprint && Source(e, view, source);
  if (!fits) {
    // Redraw only for a view that held since the last frame, and the first time, after a frame
    // that used the picture, or a while after the last redraw: never every frame.
    const bool calm =
        e.builtFrame == 0 || e.usedFrame + 1 == frame_ || e.builtFrame + kRetryFrames <= frame_;
    if (!steadyView || !calm) return false;
    // Set before the attempt, so a failed redraw also waits before the next try.
    e.builtFrame = frame_;
    if (!Redraw(e, view, viewport, settled, log)) return false;
    // Must come before Source, which reads builtKey to decide whether the camera's offset applies.
    e.builtKey = key;
    e.builtFingerprint = fingerprint;
    if (!Source(e, view, source)) return false;
  }
  const SDL_Rect destination{0, 0, viewport.w, viewport.h};
  SDL_RenderCopy(target_, e.texture.get(), &source, &destination);
  e.usedFrame = frame_;
  return true;
}

bool LayerCache::Redraw(Entry& e, const CameraView& view, const SDL_Rect& viewport,
                        std::span<const DrawItem> settled, Log& log) {
  const PixelBox& box = view.Viewport();
  e.margin = view.Orthographic() ? glm::round(Vec2(box.w, box.h) * kMarginShare) : Vec2(0, 0);
  const int width = static_cast<int>(box.w + 2 * e.margin.x);
  const int height = static_cast<int>(box.h + 2 * e.margin.y);
  if (!e.texture || e.width != width || e.height != height) {
    // The old picture goes with its texture, so it must not count as built if creation fails.
    e.built = false;
    e.texture.reset(SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      width, height));
    if (!e.texture) return false;
    // The picture is filled opaque and copied at its own size, so it needs neither blending nor
    // smoothing.
    SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeNearest);
    e.width = width;
    e.height = height;
  }
  SDL_Texture* before = SDL_GetRenderTarget(target_);
  if (SDL_SetRenderTarget(target_, e.texture.get()) != 0) {
    e.texture.reset();
    return false;
  }
  // Null means the whole target, so the margins get painted too.
  SDL_RenderSetViewport(target_, nullptr);
  SDL_RenderSetClipRect(target_, nullptr);
  const SDL_Color fill = ToSdl(e.key.clear.r, e.key.clear.g, e.key.clear.b, 1.0f);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, fill.r, fill.g, fill.b, 255);
  SDL_RenderFillRect(target_, nullptr);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  painter_.Paint(view.Widened(e.margin), settled, log);
  // Queued triangles must be drawn before the target is switched back, or they would land in the
  // previous one.
  batch_.Flush();
  SDL_SetRenderTarget(target_, before);
  SDL_RenderSetViewport(target_, &viewport);
  const SDL_Rect clip{0, 0, viewport.w, viewport.h};
  SDL_RenderSetClipRect(target_, &clip);
  e.builtAt = view.Position();
  e.built = true;
  ++redraws_;
  return true;
}

void LayerCache::EndFrame() {
  // A camera not shown this frame loses its entry, so a later camera at the same address cannot
  // inherit its picture.
  std::erase_if(entries_, [&](const Entry& e) { return e.seenFrame != frame_; });
  ++frame_;
}

}  // namespace derrape::sdl
