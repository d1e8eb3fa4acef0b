#include "engine/render/sdl/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace derrape::sdl {

namespace {

// Multiplies channel by channel, so white leaves a colour unchanged and two alphas of 0.5 give
// 0.25.
Color Times(const Color& a, const Color& b) {
  return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

SDL_Color ToSdl(const Color& c) { return sdl::ToSdl(c.r, c.g, c.b, c.a); }

}  // namespace

void UiPainter::Paint(const std::vector<const UiCanvas*>& canvases, Vec2 output, Log& log) {
  output_ = output;
  for (const UiCanvas* canvas : canvases) {
    scale_ = canvas->CanvasScale(output.x, output.y);
    canvasSize_ = canvas->CanvasSize(output.x, output.y);
    if (!(scale_ > 0)) continue;
    Visit(canvas->GetObject(), true, log);
  }
  stretched_.Sweep();
}

// An inactive or destroyed object hides its whole subtree, while an image or text with `visible`
// off hides just itself.
void UiPainter::Visit(const Object& object, bool isCanvas, Log& log) {
  if (!object.ActiveSelf() || object.Destroyed()) return;
  // A canvas further down is drawn on its own, in its own order.
  if (!isCanvas && object.Get<UiCanvas>()) return;
  for (const auto& owned : object.Components()) {
    const Component* c = owned.get();
    if (!c->Live()) continue;
    if (const auto* image = dynamic_cast<const UiImage*>(c)) {
      if (image->visible) PaintImage(*image, log);
    } else if (const auto* text = dynamic_cast<const UiText*>(c)) {
      if (text->visible) PaintText(*text, log);
    }
  }
  for (const auto& child : object.Children()) Visit(*child, false, log);
}

// Canvas y grows upwards and window y downwards, so the top edge is measured from the output's
// height. With height 600, scale 2 and a rect at y 10 that is 40 high, the top is 600 - 50 * 2 =
// 500 and the box is 80 high.
void UiPainter::ToScreen(const Rect& canvasRect, Vec2& topLeft, Vec2& size) const {
  const Rect& r = canvasRect;
  size = r.size * scale_;
  topLeft = Vec2(r.position.x * scale_, output_.y - (r.position.y + r.size.y) * scale_);
}

bool UiPainter::Off(Vec2 topLeft, Vec2 size) const {
  return topLeft.x + size.x < -1 || topLeft.y + size.y < -1 || topLeft.x > output_.x + 1 ||
         topLeft.y > output_.y + 1;
}

bool UiPainter::CopyStretched(SDL_Texture* texture, Vec2 topLeft, Vec2 size, SDL_Color color) {
  if (!stretchOnce_) return false;
  // Where SDL's software renderer copies the quad Quad would queue: its corners as floats, the
  // rectangle's position and size cut to whole pixels towards zero.
  const Vec2 far = topLeft + size;
  const int x = static_cast<int>(topLeft.x);
  const int y = static_cast<int>(topLeft.y);
  const int w = static_cast<int>(far.x - topLeft.x);
  const int h = static_cast<int>(far.y - topLeft.y);
  int tw = 0;
  int th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || (tw == w && th == h))
    return false;
  // Past an edge, SDL stretches it through a picture of another size: left to it.
  if (w <= 0 || h <= 0 || x < 0 || y < 0 || static_cast<float>(x + w) > output_.x ||
      static_cast<float>(y + h) > output_.y)
    return false;
  batch_.Flush();  // What is queued goes first, and before any switch of render target.
  SDL_Texture* kept = stretched_.Get(texture, w, h);
  if (!kept) return false;
  SDL_SetTextureColorMod(kept, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(kept, color.a);
  const SDL_FRect to{topLeft.x, topLeft.y, static_cast<float>(w), static_cast<float>(h)};
  SDL_RenderCopyF(target_, kept, nullptr, &to);
  return true;
}

// Goes round from the top left corner. The indices a + 1 to a + 3 rely on the four vertices being
// added one after another.
void UiPainter::Quad(Vec2 topLeft, Vec2 size, Vec2 uvMax, SDL_Color color) {
  const int a = batch_.Vertex(topLeft, color, Vec2(0, 0));
  batch_.Vertex(topLeft + Vec2(size.x, 0), color, Vec2(uvMax.x, 0));
  batch_.Vertex(topLeft + size, color, uvMax);
  batch_.Vertex(topLeft + Vec2(0, size.y), color, Vec2(0, uvMax.y));
  batch_.Quad(a, a + 1, a + 2, a + 3);
}

void UiPainter::PaintImage(const UiImage& image, Log& log) {
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (fill <= 0) return;
  const Picture* picture = image.picture;
  Color color = image.color;
  if (const auto* button = image.GetObject().Get<Button>()) {
    if (const Picture* look = button->CurrentPicture()) picture = look;
    color = Times(color, button->CurrentColor());
  }
  if (color.a <= 0) return;
  Vec2 topLeft, size;
  ToScreen(image.CanvasRect(canvasSize_), topLeft, size);
  // Unturned and wholly off the window (the pause menu waits above it), nothing would show.
  if (image.rotation == 0 && Off(topLeft, Vec2(size.x * fill, size.y))) return;
  SDL_Texture* texture = picture ? textures_.Get(*picture, log) : nullptr;
  if (image.rotation == 0 && fill >= 1 && texture &&
      CopyStretched(texture, topLeft, size, ToSdl(color)))
    return;
  batch_.Use(texture);
  if (image.rotation == 0) {
    Quad(topLeft, Vec2(size.x * fill, size.y), Vec2(fill, 1), ToSdl(color));
    return;
  }
  // Turned about the box's centre; the screen's y runs down, so counter-clockwise is -angle.
  const Vec2 centre = topLeft + size * 0.5f;
  const float a = -glm::radians(image.rotation);
  const float c = std::cos(a);
  const float s = std::sin(a);
  auto corner = [&](Vec2 p) {
    const Vec2 d = p - centre;
    return centre + Vec2(d.x * c - d.y * s, d.x * s + d.y * c);
  };
  const SDL_Color sdlColor = ToSdl(color);
  const Vec2 w(size.x * fill, size.y);
  const int first = batch_.Vertex(corner(topLeft), sdlColor, Vec2(0, 0));
  batch_.Vertex(corner(topLeft + Vec2(w.x, 0)), sdlColor, Vec2(fill, 0));
  batch_.Vertex(corner(topLeft + w), sdlColor, Vec2(fill, 1));
  batch_.Vertex(corner(topLeft + Vec2(0, w.y)), sdlColor, Vec2(0, 1));
  batch_.Quad(first, first + 1, first + 2, first + 3);
}

void UiPainter::PaintText(const UiText& text, Log& log) {
  if (text.text.empty() || text.color.a <= 0) return;
  Vec2 topLeft, size;
  ToScreen(text.CanvasRect(canvasSize_), topLeft, size);
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale_));
  if (pixelSize <= 0) return;
  const SDL_Color tint = ToSdl(text.color);
  const TextImage& img = texts_.ForTint(text, pixelSize, static_cast<int>(size.x), tint, log);
  if (!img.texture) return;
  const Vec2 drawn(static_cast<float>(img.width), static_cast<float>(img.height));
  float x = topLeft.x;
  switch (text.Alignment()) {
    case TextAlignment::kCenter:
      x += (size.x - drawn.x) * 0.5f;
      break;
    case TextAlignment::kRight:
      x += size.x - drawn.x;
      break;
    case TextAlignment::kLeft:
      break;
  }
  // Whole pixels keep the glyphs sharp; the texture holds the inked part of the text's box.
  const Vec2 at = Vec2(std::round(x), std::round(topLeft.y + (size.y - drawn.y) * 0.5f)) +
                  Vec2(static_cast<float>(img.ink.x), static_cast<float>(img.ink.y));
  const Vec2 inked(static_cast<float>(img.ink.w), static_cast<float>(img.ink.h));
  if (Off(at, inked)) return;
  if (img.shade) {
    // Copied as it is, after what is queued: the darkening already holds the tint.
    batch_.Flush();
    const SDL_Rect to{static_cast<int>(at.x), static_cast<int>(at.y), img.ink.w, img.ink.h};
    SDL_RenderCopy(target_, img.texture, nullptr, &to);
    return;
  }
  batch_.Use(img.texture);
  Quad(at, inked, Vec2(1, 1), tint);
}

}  // namespace derrape::sdl
