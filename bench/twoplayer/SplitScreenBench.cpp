// A split-screen match ("Multi1") drawn by SDL's software renderer at 1280x720 with its two
// cameras, against the same scene drawn by one camera over the whole window (player 2's camera
// off, player 1's viewport widened), in one run: frames per second of each and the ratio of the
// two-camera frame to the one-camera frame. Both draw the same track, the same two cars and the
// same HUD; only the cameras differ. Each frame is the game's frame and the drawing of the whole
// window, measured once the countdown is over and the cars roll on their own throttle. The two
// runs take turns in short rounds, so a busy machine slows both alike.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "apps/derrape/GameApp.h"
#include "apps/derrape/OffscreenView.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace derrape {

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kRondas = 20;
constexpr int kPorRonda = 30;  // Frames measured per round.
constexpr int kCuenta = 300;   // Frames of the countdown and a little more.
constexpr const char* kEscena = "Multi1";

Options Opciones() {
  Options o;
  o.headless = true;
  o.scene = kEscena;
  o.store = "memory";
  return o;
}

// The match, drawn with one camera or two.
class Partido {
 public:
  explicit Partido(int camaras) : world_(MakeWorld(Opciones())) {
    world_->LoadSceneNow(kEscena);
    if (camaras == 1) {
      // Player 1's camera over the whole window; player 2's goes off.
      if (Object* dos = world_->Find("Camara2")) dos->SetActive(false);
      if (Object* uno = world_->Find("Camara1")) {
        if (auto* camara = uno->Get<Camera>()) camara->viewport = Rect{{0, 0}, {1, 1}};
      }
    }
    view_ = std::make_unique<OffscreenView>(GameDrawingLayers(*world_));
    for (int i = 0; i < kCuenta; ++i) Frame();
  }

  // Seconds taken by `n` more frames.
  double Medir(int n) {
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) Frame();
    const std::chrono::duration<double> t = std::chrono::steady_clock::now() - inicio;
    return t.count();
  }

 private:
  void Frame() {
    world_->RunFrame(kFrame);
    view_->Renderer().Draw(*world_);
  }

  std::unique_ptr<World> world_;
  std::unique_ptr<OffscreenView> view_;
};

void BM_SplitScreenAgainstOneCamera(benchmark::State& state) {
  double uno = 0;
  double dos = 0;
  for (auto _ : state) {
    Partido una(1);
    Partido dosCamaras(2);
    for (int r = 0; r < kRondas; ++r) {
      uno += una.Medir(kPorRonda);
      dos += dosCamaras.Medir(kPorRonda);
    }
  }
  const double frames = kRondas * kPorRonda;
  state.counters["one_camera_fps"] = frames / uno;
  state.counters["split_fps"] = frames / dos;
  state.counters["split_over_one"] = dos / uno;
}
BENCHMARK(BM_SplitScreenAgainstOneCamera)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace derrape

BENCHMARK_MAIN();
