// The HUD's cheaper copies give SDL's own pixels: a text kept cut to its ink (or, in black, as
// the darkening it makes) against the whole white text tinted by SDL, and a picture kept
// stretched against SDL stretching it each time. Both are drawn over a background of every
// shade, where a different rounding would show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/StretchedImages.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/render/sdl/TextureCache.h"
#include "engine/ui/UiText.h"
#include "tests/render/RenderFixture.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

constexpr int kW = 320;
constexpr int kH = 120;

// Every red and green value across the target, blue the other way: a blend of any rounding
// meets thousands of different screen values.
void PaintBackground(SDL_Renderer* r) {
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      SDL_SetRenderDrawColor(r, static_cast<Uint8>(x * 255 / (kW - 1)),
                             static_cast<Uint8>(y * 255 / (kH - 1)),
                             static_cast<Uint8>(255 - (x + y) % 256), 255);
      SDL_RenderDrawPoint(r, x, y);
    }
  }
}

std::vector<Uint32> Pixels(sdl::OffscreenTarget& t) {
  SDL_RenderFlush(t.Renderer());
  std::vector<Uint32> out(static_cast<std::size_t>(kW) * kH);
  EXPECT_EQ(
      SDL_RenderReadPixels(t.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kW * 4), 0);
  return out;
}

int Differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
  return n;
}

struct Tint {
  const char* name;
  SDL_Color color;
  bool shade;  // Kept as a darkening.
};

}  // namespace

TEST(UiCopies, TextsCutToTheirInkOrKeptAsTheirShadowMatchSdlsTint) {
  RenderFixture f(kW, kH);
  f.Build(R"({"objects": [{"name": "Lienzo", "components": [{"type": "UiCanvas"}], "children": [
    {"name": "Tiempo", "components": [{"type": "UiText", "text": "00:07:96  1st",
      "fontSize": 40, "size": [300, 100], "alignment": "center"}]}]}]})");
  const auto* text = f.GetWorld().Find("Lienzo/Tiempo")->Get<UiText>();
  ASSERT_NE(text, nullptr);
  const Tint tints[] = {{"shadow", {0, 0, 0, 179}, true},
                        {"black", {0, 0, 0, 255}, true},
                        {"faint black", {0, 0, 0, 20}, true},
                        {"white", {255, 255, 255, 255}, false},
                        {"half white", {255, 255, 255, 128}, false},
                        {"yellow", {255, 217, 51, 255}, false}};
  for (const Tint& tint : tints) {
    SCOPED_TRACE(tint.name);
    Log log;
    sdl::OffscreenTarget mine(kW, kH);
    sdl::OffscreenTarget sdls(kW, kH);
    sdl::TextCache cut(mine.Renderer());
    sdl::TextCache whole(sdls.Renderer());
    ASSERT_EQ(cut.Problem(), "");
    PaintBackground(mine.Renderer());
    PaintBackground(sdls.Renderer());
    const sdl::TextImage& a = cut.ForTint(*text, 40, 300, tint.color, log);
    const sdl::TextImage& b = whole.Get(*text, 40, 300, log);
    ASSERT_TRUE(a.texture && b.texture);
    EXPECT_EQ(a.shade, tint.shade);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    // The ink lies inside the box and is smaller than it (the box is as wide as the wrap).
    EXPECT_GE(a.ink.x, 0);
    EXPECT_GE(a.ink.y, 0);
    EXPECT_LE(a.ink.x + a.ink.w, a.width);
    EXPECT_LE(a.ink.y + a.ink.h, a.height);
    EXPECT_LT(a.ink.w * a.ink.h, a.width * a.height);

    const SDL_Rect box{10, 10, b.width, b.height};
    SDL_SetTextureColorMod(b.texture, tint.color.r, tint.color.g, tint.color.b);
    SDL_SetTextureAlphaMod(b.texture, tint.color.a);
    SDL_RenderCopy(sdls.Renderer(), b.texture, nullptr, &box);
    const SDL_Rect inked{box.x + a.ink.x, box.y + a.ink.y, a.ink.w, a.ink.h};
    if (!a.shade) {
      SDL_SetTextureColorMod(a.texture, tint.color.r, tint.color.g, tint.color.b);
      SDL_SetTextureAlphaMod(a.texture, tint.color.a);
    }
    SDL_RenderCopy(mine.Renderer(), a.texture, nullptr, &inked);
    const std::vector<Uint32> expected = Pixels(sdls);
    EXPECT_EQ(Differing(Pixels(mine), expected), 0);
    // And the text did show.
    sdl::OffscreenTarget plain(kW, kH);
    PaintBackground(plain.Renderer());
    EXPECT_GT(Differing(Pixels(plain), expected), 300);
  }
}

TEST(UiCopies, ATextAndItsShadowAreLaidOutOnce) {
  RenderFixture f(kW, kH);
  f.Build(R"({"objects": [{"name": "Lienzo", "components": [{"type": "UiCanvas"}], "children": [
    {"name": "Sombra", "components": [{"type": "UiText", "text": "1st", "fontSize": 40}]},
    {"name": "Texto", "components": [{"type": "UiText", "text": "1st", "fontSize": 40}]}]}]})");
  auto* shadow = f.GetWorld().Find("Lienzo/Sombra")->Get<UiText>();
  auto* text = f.GetWorld().Find("Lienzo/Texto")->Get<UiText>();
  Log log;
  sdl::OffscreenTarget t(kW, kH);
  sdl::TextCache texts(t.Renderer());
  texts.ForTint(*shadow, 40, 200, SDL_Color{0, 0, 0, 179}, log);
  texts.ForTint(*text, 40, 200, SDL_Color{255, 255, 255, 255}, log);
  EXPECT_EQ(texts.Renders(), 1u);
  // One of them changes: laid out again, and the other with it when it follows.
  text->text = "2nd";
  EXPECT_NE(texts.ForTint(*text, 40, 200, SDL_Color{255, 255, 255, 255}, log).texture, nullptr);
  EXPECT_EQ(texts.Renders(), 2u);
  shadow->text = "2nd";
  const sdl::TextImage& s = texts.ForTint(*shadow, 40, 200, SDL_Color{0, 0, 0, 179}, log);
  EXPECT_TRUE(s.shade);
  EXPECT_EQ(texts.Renders(), 2u);
  // A shadow whose alpha changes is made again from the same layout, not left as it was.
  const sdl::TextImage& again = texts.ForTint(*shadow, 40, 200, SDL_Color{0, 0, 0, 60}, log);
  EXPECT_TRUE(again.shade);
  EXPECT_EQ(texts.Renders(), 2u);
}

TEST(UiCopies, APictureKeptStretchedMatchesSdlStretchingIt) {
  std::string path = DERRAPE_CONTENT_DIR;
  path += "/art/coche_rojo.svg";
  const Picture picture{"coche_rojo", path, Vec2(50, 100), 100};
  struct Case {
    const char* name;
    SDL_FRect to;
    SDL_Color color;
  };
  const Case cases[] = {
      {"half, between pixels", {20.0f, 7.62f, 25.0f, 50.4f}, {255, 255, 255, 255}},
      {"a third, tinted", {100.5f, 30.0f, 17.0f, 33.0f}, {242, 51, 51, 255}},
      {"larger, faded", {150.0f, 2.0f, 80.0f, 115.0f}, {255, 255, 255, 128}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log log;
    sdl::OffscreenTarget mine(kW, kH);
    sdl::OffscreenTarget sdls(kW, kH);
    sdl::TextureCache mineTextures(mine.Renderer());
    sdl::TextureCache sdlTextures(sdls.Renderer());
    SDL_Texture* a = mineTextures.Get(picture, log);
    SDL_Texture* b = sdlTextures.Get(picture, log);
    ASSERT_TRUE(a && b);
    PaintBackground(mine.Renderer());
    PaintBackground(sdls.Renderer());
    SDL_SetTextureColorMod(b, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(b, c.color.a);
    SDL_RenderCopyF(sdls.Renderer(), b, nullptr, &c.to);

    sdl::StretchedImages stretched(mine.Renderer());
    const int w = static_cast<int>(c.to.w);
    const int h = static_cast<int>(c.to.h);
    // Made when it is shown at that size a second frame, and kept.
    EXPECT_EQ(stretched.Get(a, w, h), nullptr);
    stretched.Sweep();
    SDL_Texture* kept = stretched.Get(a, w, h);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(stretched.Get(a, w, h), kept);
    SDL_SetTextureColorMod(kept, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(kept, c.color.a);
    const SDL_FRect at{c.to.x, c.to.y, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(mine.Renderer(), kept, nullptr, &at);
    EXPECT_EQ(Differing(Pixels(mine), Pixels(sdls)), 0);
    // Not asked for over a frame: dropped; then a new size is not made at once.
    stretched.Sweep();
    EXPECT_EQ(stretched.Count(), 1u);
    stretched.Sweep();
    EXPECT_EQ(stretched.Count(), 0u);
    EXPECT_EQ(stretched.Get(a, w + 1, h), nullptr);
  }
}
