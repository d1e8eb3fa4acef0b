#pragma once
// SDL's own way to draw what a frame shows: every sprite (each tile of a tiled one), particle,
// trail piece, UI image and text as one textured rectangle, turned as the camera shows it and
// copied with SDL_RenderCopyEx, from the same pictures and texts the renderer uses. A
// perspective camera's shapes become the rectangles through their projected corners (SDL cannot
// tilt a copy), so the pixels filled are about the same. The yardstick the renderer is held to.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/render/sdl/TextureCache.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace derrape::bench {

class TurnedQuads {
 public:
  explicit TurnedQuads(SDL_Renderer* r) : renderer_(r), textures_(r), texts_(r) {}

  // Replaces the quads with what `world` shows now (textures and texts made here, not in Draw).
  void Capture(const World& world, Vec2 output) {
    quads_.clear();
    clears_.clear();
    queue_.Gather(world, log_);
    for (const Camera* camera : queue_.Cameras()) {
      const CameraView view(*camera, output);
      if (view.Empty()) continue;
      const PixelBox& box = view.Viewport();
      if (camera->clearColor.a > 0)
        clears_.push_back({SDL_Rect{static_cast<int>(box.x), static_cast<int>(box.y),
                                    static_cast<int>(box.w), static_cast<int>(box.h)},
                           camera->clearColor});
      for (const DrawItem& item : queue_.Items()) AddItem(item, view);
    }
    for (const UiCanvas* canvas : queue_.Canvases()) {
      scale_ = canvas->CanvasScale(output.x, output.y);
      canvasSize_ = canvas->CanvasSize(output.x, output.y);
      output_ = output;
      if (scale_ > 0) AddUi(canvas->GetObject(), true);
    }
  }

  void Draw() const {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Clear& c : clears_) {
      SDL_SetRenderDrawColor(renderer_, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), 255);
      SDL_RenderFillRect(renderer_, &c.rect);
    }
    for (const Quad& q : quads_) {
      SDL_SetTextureColorMod(q.texture, q.color.r, q.color.g, q.color.b);
      SDL_SetTextureAlphaMod(q.texture, q.color.a);
      const SDL_Rect* part = q.part.w > 0 ? &q.part : nullptr;
      if (q.angle == 0.0) {
        SDL_RenderCopyF(renderer_, q.texture, part, &q.rect);
      } else {
        SDL_RenderCopyExF(renderer_, q.texture, part, &q.rect, q.angle, nullptr, SDL_FLIP_NONE);
      }
    }
    SDL_RenderFlush(renderer_);
  }

  std::size_t Count() const { return quads_.size(); }

 private:
  struct Quad {
    SDL_Texture* texture;
    SDL_FRect rect;
    double angle;  // Degrees clockwise on the screen, about the centre.
    SDL_Color color;
    SDL_Rect part{0, 0, 0, 0};  // Of the picture; empty: all of it.
  };
  struct Clear {
    SDL_Rect rect;
    Color color;
  };

  static Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  }
  static SDL_Color ToSdl(const Color& c) {
    return SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
  }

  // Cells are cut until they are at most this many pixels across: SDL turns a copy through a
  // picture of its whole size, however little of it is on the screen.
  static constexpr float kCell = 128.0f;
  static constexpr int kMaxDepth = 10;
  static constexpr int kMaxDepthAcross = 4;  // Cuts of a patch across the camera's near plane.

  // The rectangle through three projected corners (a, a + right, a + up) of a patch; a patch
  // larger than a cell on the screen, or partly behind the camera, is cut in four first, its
  // picture with it (u, v: the part of the picture, v down from its top).
  void AddPatch(SDL_Texture* t, const CameraView& view, Vec3 a, Vec3 right, Vec3 up,
                const Color& color, bool subdivide, Vec4 uv = Vec4(0, 0, 1, 1), int depth = 0) {
    if (subdivide && !view.Orthographic()) {
      const Vec3 corners[] = {a, a + right, a + right + up, a + up};
      Vec2 s[4];
      int inFront = 0;
      for (int i = 0; i < 4; ++i) {
        const Vec3 v = view.ToView(corners[i]);
        if (view.InFront(v)) s[inFront++] = view.ViewToViewport(v);
      }
      // Wholly behind the camera, or still across it after a few cuts: nothing to copy.
      if (inFront == 0 || (inFront < 4 && depth >= kMaxDepthAcross)) return;
      const bool front = inFront == 4;
      bool small = front;
      if (front) {
        const PixelBox& box = view.Viewport();
        auto all = [&](auto f) { return f(s[0]) && f(s[1]) && f(s[2]) && f(s[3]); };
        if (all([](Vec2 p) { return p.x < 0; }) || all([](Vec2 p) { return p.y < 0; }) ||
            all([&](Vec2 p) { return p.x > box.w; }) || all([&](Vec2 p) { return p.y > box.h; }))
          return;
        for (int i = 0; i < 4; ++i) small = small && glm::length(s[(i + 1) % 4] - s[i]) <= kCell;
      }
      if (!small) {
        if (depth >= kMaxDepth) return;
        const Vec3 hr = right * 0.5f, hu = up * 0.5f;
        const float um = 0.5f * (uv.x + uv.z), vm = 0.5f * (uv.y + uv.w);
        // Bottom cells take the lower half of the picture (its rows grow downwards).
        AddPatch(t, view, a, hr, hu, color, true, Vec4(uv.x, vm, um, uv.w), depth + 1);
        AddPatch(t, view, a + hr, hr, hu, color, true, Vec4(um, vm, uv.z, uv.w), depth + 1);
        AddPatch(t, view, a + hu, hr, hu, color, true, Vec4(uv.x, uv.y, um, vm), depth + 1);
        AddPatch(t, view, a + hr + hu, hr, hu, color, true, Vec4(um, uv.y, uv.z, vm), depth + 1);
        return;
      }
    }
    SDL_Rect part{0, 0, 0, 0};
    if (uv != Vec4(0, 0, 1, 1)) {
      int w = 0, h = 0;
      SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
      const int x0 = static_cast<int>(uv.x * static_cast<float>(w));
      const int y0 = static_cast<int>(uv.y * static_cast<float>(h));
      const int x1 = static_cast<int>(uv.z * static_cast<float>(w));
      const int y1 = static_cast<int>(uv.w * static_cast<float>(h));
      part = SDL_Rect{x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
    }
    AddCell(t, view, a, right, up, color, part);
  }

  void AddCell(SDL_Texture* t, const CameraView& view, Vec3 a, Vec3 right, Vec3 up,
               const Color& color, SDL_Rect part) {
    const Vec3 va = view.ToView(a), vr = view.ToView(a + right), vu = view.ToView(a + up);
    if (!view.InFront(va) || !view.InFront(vr) || !view.InFront(vu)) return;
    const Vec2 offset(view.Viewport().x, view.Viewport().y);
    const Vec2 pa = view.ViewToViewport(va) + offset;
    const Vec2 pr = view.ViewToViewport(vr) + offset;
    const Vec2 pu = view.ViewToViewport(vu) + offset;
    const float w = glm::length(pr - pa), h = glm::length(pu - pa);
    if (w < 0.5f || h < 0.5f) return;
    const Vec2 centre = (pr + pu) * 0.5f;
    // Off the viewport: nothing to copy.
    const PixelBox& box = view.Viewport();
    const float reach = 0.5f * (w + h);
    if (centre.x + reach < box.x || centre.y + reach < box.y || centre.x - reach > box.x + box.w ||
        centre.y - reach > box.y + box.h)
      return;
    const double angle = glm::degrees(std::atan2(pr.y - pa.y, pr.x - pa.x));
    quads_.push_back({t, SDL_FRect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h},
                      std::abs(angle) < 1e-3 ? 0.0 : angle, ToSdl(color), part});
  }

  void AddItem(const DrawItem& item, const CameraView& view) {
    switch (item.kind) {
      case DrawItem::Kind::kSprite: {
        const auto& s = static_cast<const Sprite&>(*item.component);
        SDL_Texture* t = s.picture ? textures_.Get(*s.picture, log_) : textures_.Dot();
        const Vec2 half = s.DrawSize() * 0.5f;
        if (!(half.x > 0) || !(half.y > 0)) return;
        const Mat4 m = s.GetTransform().WorldMatrix();
        auto at = [&](float x, float y) { return Vec3(m * Vec4(x, y, 0, 1)); };
        Vec2 step = 2.0f * half;
        if (s.tile.x > 0 && s.tile.y > 0) {
          const Vec2 count = glm::ceil(2.0f * half / s.tile - 1e-4f);
          if (count.x * count.y <= Sprite::kMaxTiles) step = s.tile;
        }
        for (float y0 = -half.y; y0 < half.y - 1e-4f; y0 += step.y) {
          for (float x0 = -half.x; x0 < half.x - 1e-4f; x0 += step.x) {
            const float x1 = std::min(x0 + step.x, half.x), y1 = std::min(y0 + step.y, half.y);
            const Vec3 a = at(x0, y0);
            AddPatch(t, view, a, at(x1, y0) - a, at(x0, y1) - a, s.color, true);
          }
        }
        return;
      }
      case DrawItem::Kind::kParticles: {
        const auto& p = static_cast<const Particles&>(*item.component);
        const float half = p.startSize * 0.5f;
        for (const Particle& one : p.Alive()) {
          AddPatch(textures_.Dot(), view, one.position - Vec3(half, half, 0),
                   Vec3(p.startSize, 0, 0), Vec3(0, p.startSize, 0), p.startColor, false);
        }
        return;
      }
      case DrawItem::Kind::kTrail: {
        const auto& t = static_cast<const Trail&>(*item.component);
        for (int i = 0; i + 1 < t.PointCount(); ++i) {
          const Vec3 a = t.Point(i).position, b = t.Point(i + 1).position;
          const Vec3 along = b - a;
          const float len = glm::length(along);
          if (len < 1e-5f) continue;
          const Vec3 side = Vec3(-along.y, along.x, 0) / len * t.startWidth;
          AddPatch(textures_.Dot(), view, a - side * 0.5f, along, side, t.startColor, false);
        }
        return;
      }
      case DrawItem::Kind::kDebug:
        return;
    }
  }

  void AddUi(const Object& o, bool isCanvas) {
    if (!o.ActiveSelf() || o.Destroyed()) return;
    if (!isCanvas && o.Get<UiCanvas>()) return;
    for (const auto& owned : o.Components()) {
      if (!owned->Live()) continue;
      if (const auto* image = dynamic_cast<const UiImage*>(owned.get())) {
        const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
        if (!image->visible || fill <= 0 || image->color.a <= 0) continue;
        const Rect r = image->CanvasRect(canvasSize_);
        SDL_Texture* t = image->picture ? textures_.Get(*image->picture, log_) : textures_.Dot();
        quads_.push_back({t, Screen(r, fill), 0.0, ToSdl(image->color)});
      } else if (const auto* text = dynamic_cast<const UiText*>(owned.get())) {
        if (!text->visible || text->text.empty() || text->color.a <= 0) continue;
        const Rect r = text->CanvasRect(canvasSize_);
        const int px = static_cast<int>(std::lround(static_cast<float>(text->fontSize) * scale_));
        if (px <= 0) continue;
        const sdl::TextImage& img =
            texts_.Get(*text, px, static_cast<int>(r.size.x * scale_), log_);
        if (!img.texture) continue;
        const SDL_FRect box = Screen(r, 1);
        quads_.push_back({img.texture,
                          SDL_FRect{box.x, box.y + (box.h - static_cast<float>(img.height)) * 0.5f,
                                    static_cast<float>(img.width), static_cast<float>(img.height)},
                          0.0, ToSdl(text->color)});
      }
    }
    for (const auto& child : o.Children()) AddUi(*child, false);
  }

  SDL_FRect Screen(const Rect& r, float fill) const {
    return SDL_FRect{r.position.x * scale_, output_.y - (r.position.y + r.size.y) * scale_,
                     r.size.x * scale_ * fill, r.size.y * scale_};
  }

  SDL_Renderer* renderer_;
  Log log_;
  sdl::TextureCache textures_;
  sdl::TextCache texts_;
  DrawQueue queue_;
  std::vector<Quad> quads_;
  std::vector<Clear> clears_;
  float scale_ = 1;
  Vec2 canvasSize_{0, 0};
  Vec2 output_{0, 0};
};

}  // namespace derrape::bench
