/*
 * Turns the completed flags of the game state into a percentage text. Started finds the state and
 * the text and makes the first count; Frame repeats it, so `total` and `progress` follow the state
 * even without a text.
 */
#include "game/menu/progreso.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "progreso";
enum Aviso : unsigned { kSinEstado, kSinTexto };
}  // namespace

void progreso::Describe(TypeBuilder<progreso>& b) {
  b.Field("estadoJuego", &progreso::estadoJuego)
      .Field("total", &progreso::total)
      .Field("progress", &progreso::progress);
}

float progreso::Porcentaje(int completados, int niveles) {
  // Avoids a division by zero. Of 8 levels, 3 completed are 37.5 and round to 38, while 1 is 12.5
  // and rounds to 12.
  if (niveles <= 0) return 0;
  // std::nearbyint rounds a half to the even neighbour under the default rounding mode.
  return static_cast<float>(
      std::nearbyint(static_cast<double>(completados) / static_cast<double>(niveles) * 100.0));
}

void progreso::Started() {
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  if (!estadoJuego)
    avisos_.Report(*this, kType, kSinEstado, "no EstadoJuego object; no progress is shown");
  texto_ = GetObject().Get<UiText>();
  if (!texto_) avisos_.Report(*this, kType, kSinTexto, "no UiText on the object; nothing shows");
  Contar();
}

void progreso::Frame(float) { Contar(); }

void progreso::Contar() {
  if (!estadoJuego) return;
  const auto& c = estadoJuego->completados;
  const auto hechos = static_cast<int>(std::count(c.begin(), c.end(), true));
  total = static_cast<float>(hechos);
  progress = Porcentaje(hechos, static_cast<int>(c.size()));
  const int p = static_cast<int>(progress);
  // mostrado_ starts at -1, which no percentage equals, so the first count writes even 0%.
  if (texto_ && p != mostrado_) {
    texto_->text = "PROGRESS " + std::to_string(p) + "%";
    mostrado_ = p;
  }
}

}  // namespace derrape
