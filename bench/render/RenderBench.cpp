// A race-sized frame drawn at 1280x720 by SDL's software renderer: through the engine's renderer,
// and as the same number of plain textured quads copied with SDL alone, in one run, so the
// renderer's cost over bare SDL and its steady-state allocations are measured together.
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/physics/AllocationCounter.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/DrawingLayersFile.h"
#include "engine/render/Particles.h"
#include "engine/render/SettledLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/setup/EngineWorld.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace derrape::bench {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kCars = 6;
constexpr int kWalls = 300;
constexpr float kTile = 1.28f;  // The tarmac and grass pictures are 128 pixels.
constexpr int kTilesX = 26;
constexpr int kTilesY = 16;
constexpr float kRadiusX = 14.0f;  // The oval the walls and the cars follow.
constexpr float kRadiusY = 8.0f;

double& BareSecondsPerFrame() {
  static double seconds = 0.0;
  return seconds;
}

Vec2 OnOval(float degrees, float scale) {
  const float a = glm::radians(degrees);
  return Vec2(std::cos(a) * kRadiusX * scale, std::sin(a) * kRadiusY * scale);
}

float Heading(float degrees) {
  const float a = glm::radians(degrees);
  return glm::degrees(std::atan2(std::cos(a) * kRadiusY, -std::sin(a) * kRadiusX)) - 90.0f;
}

// The game's drawing order, which the scene's layer names come from.
DrawingLayers GameLayers() {
  DrawingLayersParse parsed =
      ReadDrawingLayersFile(std::string(DERRAPE_CONTENT_DIR) + "/drawing_layers.json");
  if (!parsed.Ok()) std::fprintf(stderr, "%s\n", parsed.error.c_str());
  return std::move(parsed.layers);
}

// The scene both runs draw: tiles, walls, cars with smoke and tyre marks, and a HUD.
struct RaceScene {
  EngineWorld world{WorldSettings{.contentDir = DERRAPE_CONTENT_DIR}};
  DrawingLayers layers = GameLayers();

  RaceScene() {
    auto pic = [&](const char* name) { return world.GetResources().FindPicture(name); };
    world.BeginBatch();
    Object& camera = world.CreateObject("Camara");
    camera.GetTransform().SetPosition(Vec3(0, 0, -10));
    camera.Add<Camera>().size = 10.5f;
    for (int y = 0; y < kTilesY; ++y) {
      for (int x = 0; x < kTilesX; ++x) {
        Object& tile = world.CreateObject("Tile");
        tile.GetTransform().SetPosition(
            Vec3((x - kTilesX * 0.5f + 0.5f) * kTile, (y - kTilesY * 0.5f + 0.5f) * kTile, 0));
        auto& s = tile.Add<Sprite>();
        const Vec2 c(tile.GetTransform().Position());
        const float r = std::hypot(c.x / kRadiusX, c.y / kRadiusY);
        s.picture = pic(r > 0.75f && r < 1.1f ? "asfalto" : "cesped");
        s.layer = "Fondo";
      }
    }
    for (int i = 0; i < kWalls; ++i) {
      const float deg = 720.0f * static_cast<float>(i) / kWalls;
      Object& wall = world.CreateObject("Muro");
      wall.GetTransform().SetPosition(Vec3(OnOval(deg, i < kWalls / 2 ? 0.72f : 1.13f), 0));
      wall.GetTransform().SetRotation(RotationZ(Heading(deg) + 90.0f));
      auto& s = wall.Add<Sprite>();
      s.picture = pic("muro");
    }
    const char* colours[kCars] = {"rojo", "azul", "verde", "amarillo", "negro", "blanco"};
    for (int i = 0; i < kCars; ++i) {
      const float deg = 60.0f * static_cast<float>(i);
      Object& car = world.CreateObject("Coche");
      car.GetTransform().SetPosition(Vec3(OnOval(deg, 0.92f), 0));
      car.GetTransform().SetRotation(RotationZ(Heading(deg)));
      auto& s = car.Add<Sprite>();
      s.picture = pic((std::string("coche_") + colours[i]).c_str());
      s.layer = "Coches";
      auto& smoke = car.Add<Particles>();
      smoke.maxParticles = 40;
      smoke.emissionRate = 40;
      smoke.startSize = 0.4f;
      smoke.startColor = Color{0.8f, 0.8f, 0.8f, 0.5f};
      smoke.layer = "Encima";
      auto& marks = car.Add<Trail>();
      marks.time = 1.0f;
      marks.maxPoints = 64;
      marks.startColor = Color{0.1f, 0.1f, 0.1f, 0.8f};
      marks.endColor = Color{0.1f, 0.1f, 0.1f, 0.0f};
      marks.startWidth = 0.3f;
      marks.endWidth = 0.3f;
      marks.layer = "Abajo";
    }
    Object& hud = world.CreateObject("HUD");
    hud.Add<UiCanvas>();
    const char* texts[] = {"Lap 2/3", "1:23.45", "Pos 3/6", "Best 0:41.20", "Drift 1250", "GO!"};
    for (int i = 0; i < 6; ++i) {
      Object& o = world.CreateObject("Texto", &hud);
      auto& t = o.Add<UiText>();
      t.text = texts[i];
      t.fontSize = i == 5 ? 96 : 32;
      t.anchor = i == 5 ? Vec2(0.5f, 0.5f) : Vec2(0, 1);
      t.pivot = t.anchor;
      t.position = i == 5 ? Vec2(0, 0) : Vec2(20, -20.0f - 44.0f * static_cast<float>(i));
      t.size = Vec2(i == 5 ? 400 : 300, i == 5 ? 120 : 40);
    }
    for (int i = 0; i < 2; ++i) {
      Object& o = world.CreateObject("Barra", &hud);
      auto& img = o.Add<UiImage>();
      img.picture = pic(i == 0 ? "barra_fondo" : "barra");
      img.anchor = img.pivot = Vec2(1, 1);
      img.position = Vec2(-20, -20);
      img.size = Vec2(204, 24);
      img.fillAmount = i == 0 ? 1.0f : 0.6f;
    }
    world.EndBatch();
    // Let the cars drive a little so smoke and tyre marks are there, then freeze the frame.
    for (int f = 0; f < 90; ++f) {
      for (const auto& root : world.Roots()) {
        if (root->Name() != "Coche") continue;
        const Vec2 p(root->GetTransform().Position());
        const float deg = glm::degrees(std::atan2(p.y / kRadiusY, p.x / kRadiusX)) + 0.8f;
        root->GetTransform().SetPosition(Vec3(OnOval(deg, 0.92f), 0));
        root->GetTransform().SetRotation(RotationZ(Heading(deg)));
      }
      world.RunFrame(1.0f / 60.0f);
    }
  }
};

// The same quads as plain copies: each sprite, particle and trail piece upright at its place and
// size, each HUD text and image at its box, with textures made from the same pictures.
struct BareQuads {
  struct Quad {
    SDL_Texture* texture;
    SDL_FRect rect;
    double angle = 0;  // Degrees clockwise on the screen, as SDL turns a copy.
  };
  std::map<const Picture*, sdl::TexturePtr> pictures;
  std::vector<sdl::TexturePtr> owned;
  std::vector<Quad> quads;

  // The state the renderer gives its own textures: blended, smoothly scaled.
  static void Prepare(SDL_Texture* t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }

  SDL_Texture* TextureOf(SDL_Renderer* r, const Picture* p) {
    auto& t = pictures[p];
    if (!t) {
      sdl::RwPtr file(SDL_RWFromFile(p->file.c_str(), "rb"));
      sdl::SurfacePtr s(IMG_LoadSizedSVG_RW(file.get(), static_cast<int>(p->pixels.x),
                                            static_cast<int>(p->pixels.y)));
      t.reset(SDL_CreateTextureFromSurface(r, s.get()));
      Prepare(t.get());
    }
    return t.get();
  }

  BareQuads(World& world, const DrawingLayers& layers, SDL_Renderer* r) {
    DrawQueue queue(layers);
    queue.Gather(world, world.GetLog());
    const CameraView view(*queue.Cameras().front(), Vec2(kWidth, kHeight));
    const float ppu = kHeight / (2.0f * queue.Cameras().front()->size);
    auto add = [&](SDL_Texture* t, Vec3 at, Vec2 size, float degrees = 0.0f) {
      const Vec2 c = view.WorldToWindow(at);
      quads.push_back({t,
                       SDL_FRect{c.x - size.x * ppu * 0.5f, c.y - size.y * ppu * 0.5f, size.x * ppu,
                                 size.y * ppu},
                       -static_cast<double>(degrees)});
    };
    sdl::SurfacePtr dot(SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(dot.get(), nullptr, 0xffffffff);
    owned.emplace_back(SDL_CreateTextureFromSurface(r, dot.get()));
    Prepare(owned.back().get());
    SDL_Texture* dotTexture = owned.back().get();
    for (const DrawItem& item : queue.Items()) {
      if (item.kind == DrawItem::Kind::kSprite) {
        const auto& s = static_cast<const Sprite&>(*item.component);
        add(TextureOf(r, s.picture), s.GetTransform().Position(), s.DrawSize(),
            AngleZDegrees(s.GetTransform().Rotation()));
      } else if (item.kind == DrawItem::Kind::kParticles) {
        const auto& p = static_cast<const Particles&>(*item.component);
        for (const Particle& one : p.Alive())
          add(dotTexture, one.position, Vec2(p.startSize, p.startSize));
      } else {
        const auto& t = static_cast<const Trail&>(*item.component);
        for (int i = 0; i + 1 < t.PointCount(); ++i) {
          const Vec3 a = t.Point(i).position;
          const Vec3 b = t.Point(i + 1).position;
          add(dotTexture, (a + b) * 0.5f, Vec2(glm::length(b - a), t.startWidth),
              glm::degrees(std::atan2(b.y - a.y, b.x - a.x)));
        }
      }
    }
    TTF_Init();
    std::string looked;
    sdl::FontPtr font32(TTF_OpenFont(sdl::FindFontFile(looked).c_str(), 32));
    sdl::FontPtr font96(TTF_OpenFont(sdl::FindFontFile(looked).c_str(), 96));
    for (const auto& child : world.Find("HUD")->Children()) {
      if (const auto* t = child->Get<UiText>()) {
        sdl::SurfacePtr s(TTF_RenderUTF8_Blended(t->fontSize > 40 ? font96.get() : font32.get(),
                                                 t->text.c_str(), SDL_Color{255, 255, 255, 255}));
        owned.emplace_back(SDL_CreateTextureFromSurface(r, s.get()));
        Prepare(owned.back().get());
        const Rect box = t->CanvasRect(Vec2(kWidth, kHeight));
        quads.push_back(
            {owned.back().get(), SDL_FRect{box.position.x, kHeight - box.position.y - box.size.y,
                                           static_cast<float>(s->w), static_cast<float>(s->h)}});
      } else if (const auto* img = child->Get<UiImage>()) {
        const Rect box = img->CanvasRect(Vec2(kWidth, kHeight));
        quads.push_back({TextureOf(r, img->picture),
                         SDL_FRect{box.position.x, kHeight - box.position.y - box.size.y,
                                   box.size.x * img->fillAmount, box.size.y}});
      }
    }
    font32.reset();
    font96.reset();
    TTF_Quit();
  }

  // Upright copies: the cheapest thing SDL can do with these quads.
  void Draw(SDL_Renderer* r) const {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Quad& q : quads) SDL_RenderCopyF(r, q.texture, nullptr, &q.rect);
    SDL_RenderFlush(r);
  }
  // The same quads turned as the scene turns them, with SDL's own rotated copy.
  void DrawTurned(SDL_Renderer* r) const {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Quad& q : quads) {
      if (q.angle == 0.0) {
        SDL_RenderCopyF(r, q.texture, nullptr, &q.rect);
      } else {
        SDL_RenderCopyExF(r, q.texture, nullptr, &q.rect, q.angle, nullptr, SDL_FLIP_NONE);
      }
    }
    SDL_RenderFlush(r);
  }
};

void BM_BareSdlQuads(benchmark::State& state) {
  RaceScene scene;
  sdl::OffscreenTarget target(kWidth, kHeight);
  BareQuads bare(scene.world, scene.layers, target.Renderer());
  bare.Draw(target.Renderer());
  if (const char* dir = std::getenv("DERRAPE_BENCH_SHOTS"))
    sdl::SavePng(target.Renderer(), std::string(dir) + "/bare.png");
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) bare.Draw(target.Renderer());
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto frames = static_cast<double>(state.iterations());
  BareSecondsPerFrame() = seconds / frames;
  state.counters["fps"] = frames / seconds;
  state.counters["quads"] = static_cast<double>(bare.quads.size());
}
BENCHMARK(BM_BareSdlQuads)->Unit(benchmark::kMillisecond);

double& TurnedSecondsPerFrame() {
  static double seconds = 0.0;
  return seconds;
}

void BM_BareSdlTurnedQuads(benchmark::State& state) {
  RaceScene scene;
  sdl::OffscreenTarget target(kWidth, kHeight);
  BareQuads bare(scene.world, scene.layers, target.Renderer());
  bare.DrawTurned(target.Renderer());
  if (const char* dir = std::getenv("DERRAPE_BENCH_SHOTS"))
    sdl::SavePng(target.Renderer(), std::string(dir) + "/turned.png");
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) bare.DrawTurned(target.Renderer());
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto frames = static_cast<double>(state.iterations());
  TurnedSecondsPerFrame() = seconds / frames;
  state.counters["fps"] = frames / seconds;
}
BENCHMARK(BM_BareSdlTurnedQuads)->Unit(benchmark::kMillisecond);

// Argument 1: the back layers that hold still come from a picture per camera (the default on
// the software renderer); 0: everything is drawn every frame. 2: the picture is on, but the
// camera turns by a hair every frame (back and forth, the frame looks the same), so it can never
// be used: what a turning chase camera pays for the cache it cannot use. 3: the picture is on
// and the camera slides to and fro along x as a top-down follow camera does (up to about 5
// pixels a frame, 8 units either way), so the picture is shifted and now and then drawn again.
void BM_EngineRenderer(benchmark::State& state) {
  const bool cache = state.range(0) != 0;
  const bool turning = state.range(0) == 2;
  const bool sliding = state.range(0) == 3;
  RaceScene scene;
  sdl::OffscreenTarget target(kWidth, kHeight);
  sdl::SdlRenderer renderer(target.Renderer());
  renderer.SetLayers(scene.layers);
  renderer.SetLayerCache(cache);
  // Textures, texts and buffers reach their size first, and the still layers settle.
  for (int i = 0; i < SettledLayers::kSettleFrames + 3; ++i) {
    renderer.Draw(scene.world);
    SDL_RenderFlush(target.Renderer());
  }
  // DERRAPE_BENCH_SHOTS=DIR keeps a picture of each run's frame, to check both draw the same.
  if (const char* dir = std::getenv("DERRAPE_BENCH_SHOTS")) {
    const char* name[] = {"/engine_direct.png", "/engine.png", "/engine_turning.png",
                          "/engine_sliding.png"};
    sdl::SavePng(target.Renderer(), std::string(dir) + name[state.range(0)]);
  }
  Transform& camera = scene.world.Find("Camara")->GetTransform();
  int frame = 0;
  const std::uint64_t before = AllocationCount();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    ++frame;
    if (turning) camera.SetRotation(RotationZ(frame % 2 == 0 ? 0.001f : -0.001f));
    if (sliding)
      camera.SetPosition(Vec3(8.0f * std::sin(0.02f * static_cast<float>(frame)), 0, -10));
    renderer.Draw(scene.world);
    SDL_RenderFlush(target.Renderer());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Read before the counters are set: their map's nodes are allocations too.
  const std::uint64_t allocations = AllocationCount() - before;
  const auto frames = static_cast<double>(state.iterations());
  state.counters["fps"] = frames / seconds;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["items"] = renderer.LastFrame().items;
  state.counters["cached_items"] = renderer.LastFrame().cachedItems;
  state.counters["cache_redraws"] = renderer.LayerCacheRedraws();
  state.counters["triangles"] = renderer.LastFrame().triangles;
  state.counters["calls"] = renderer.LastFrame().calls;
  if (BareSecondsPerFrame() > 0.0)
    state.counters["ratio_vs_bare"] = seconds / frames / BareSecondsPerFrame();
  if (TurnedSecondsPerFrame() > 0.0)
    state.counters["ratio_vs_turned"] = seconds / frames / TurnedSecondsPerFrame();
}
BENCHMARK(BM_EngineRenderer)
    ->ArgName("cache")
    ->Arg(1)
    ->Arg(0)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace derrape::bench

BENCHMARK_MAIN();
