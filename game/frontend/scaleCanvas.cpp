#include "game/frontend/scaleCanvas.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiCanvas.h"

namespace derrape {

namespace {
constexpr const char* kType = "scaleCanvas";
enum Aviso : unsigned { kSinCanvas };
}  // namespace

scaleCanvas* scaleCanvas::instance = nullptr;

void scaleCanvas::Describe(TypeBuilder<scaleCanvas>& b) {
  b.Property<scaleCanvas*>(
       "instance", [](const scaleCanvas&) { return scaleCanvas::instance; }, nullptr)
      .Property<float>(
          "DEPEND_W", [](const scaleCanvas&) { return scaleCanvas::DEPEND_W; }, nullptr)
      .Property<float>(
          "DEPEND_H", [](const scaleCanvas&) { return scaleCanvas::DEPEND_H; }, nullptr)
      .Field("scaleRatio", &scaleCanvas::scaleRatio);
}

void scaleCanvas::Created() {
  ResizeCanvas();
  if (!instance) instance = this;
}

void scaleCanvas::Destroyed() {
  if (instance == this) instance = nullptr;
}

void scaleCanvas::ResizeCanvas() {
  const AppState& app = GetWorld().App();
  const auto w = static_cast<float>(app.ScreenWidth());
  const auto h = static_cast<float>(app.ScreenHeight());
  if (w == DEPEND_W && h == DEPEND_H) {
    scaleRatio = 1;
    return;
  }
  scaleRatio = std::min(w / DEPEND_W, h / DEPEND_H);
  if (auto* canvas = GetObject().Get<UiCanvas>()) {
    canvas->scaleFactor = scaleRatio;
  } else {
    avisos_.Report(*this, kType, kSinCanvas, "no UiCanvas on the object; nothing is scaled");
  }
}

}  // namespace derrape
