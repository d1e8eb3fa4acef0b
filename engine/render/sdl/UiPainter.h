#pragma once
// Puts the UI canvases into the geometry batch in screen space: each canvas scaled to the
// window (UiCanvas::CanvasScale), its images and texts in hierarchy order, a button's image
// with the button's current look.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/sdl/GeometryBatch.h"
#include "engine/render/sdl/StretchedImages.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/render/sdl/TextureCache.h"

namespace derrape {
class Log;
class Object;
class UiCanvas;
class UiImage;
class UiText;
struct Rect;
}  // namespace derrape

namespace derrape::sdl {

class UiPainter {
 public:
  // `stretchOnce`: `target` is SDL's software renderer, whose stretched copies StretchedImages
  // makes the same.
  UiPainter(SDL_Renderer* target, GeometryBatch& batch, TextureCache& textures, TextCache& texts,
            bool stretchOnce)
      : target_(target),
        batch_(batch),
        textures_(textures),
        texts_(texts),
        stretched_(target),
        stretchOnce_(stretchOnce) {}

  // `output` is the window's size in pixels.
  void Paint(const std::vector<const UiCanvas*>& canvases, Vec2 output, Log& log);

 private:
  void Visit(const Object& object, bool isCanvas, Log& log);
  void PaintImage(const UiImage& image, Log& log);
  void PaintText(const UiText& text, Log& log);
  // The element's box in window pixels: top left corner and size.
  void ToScreen(const Rect& canvasRect, Vec2& topLeft, Vec2& size) const;
  void Quad(Vec2 topLeft, Vec2 size, Vec2 uvMax, SDL_Color color);
  // Whether a box (window pixels) lies wholly off the window, a pixel of rounding spare.
  bool Off(Vec2 topLeft, Vec2 size) const;
  // Copies a whole unturned picture kept stretched to the size it is shown at; false when it is
  // shown at its own size, runs past the window or cannot be kept (then it is queued as it is).
  bool CopyStretched(SDL_Texture* texture, Vec2 topLeft, Vec2 size, SDL_Color color);

  SDL_Renderer* target_;
  GeometryBatch& batch_;
  TextureCache& textures_;
  TextCache& texts_;
  StretchedImages stretched_;
  bool stretchOnce_;
  float scale_ = 1;
  Vec2 canvasSize_{0, 0};
  Vec2 output_{0, 0};
};

}  // namespace derrape::sdl
