/*
 * Moves its object once, at start, to the x and y that the game state lists for the selected car.
 * If the state or the table entry is missing, it reports that and leaves the position as it was.
 */
#include "game/track/PosFreno.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "PosFreno";
enum Aviso : unsigned { kSinEstado, kFueraDeTabla };
}  // namespace

void PosFreno::Describe(TypeBuilder<PosFreno>& b) {
  b.Field("estadoJuego", &PosFreno::estadoJuego);
}

void PosFreno::Started() {
  Object* o = GetWorld().Find("EstadoJuego");
  estadoJuego = o ? o->Get<EstadoJuego>() : nullptr;
  if (!estadoJuego) {
    avisos_.Report(*this, kType, kSinEstado,
                   "no object \"EstadoJuego\" with an EstadoJuego; the brake light stays put");
    return;
  }
  const int c = estadoJuego->cocheSeleccionado;
  const auto& xs = estadoJuego->arrayPosFrenoX;
  const auto& ys = estadoJuego->arrayPosFrenoY;
  const auto i = static_cast<std::size_t>(c);
  // A negative car would have wrapped to a huge index, and the two lists may differ in length: car
  // 3 with four x and three y values is refused, since 3 >= 3.
  if (c < 0 || i >= xs.size() || i >= ys.size()) {
    avisos_.Report(*this, kType, kFueraDeTabla,
                   "EstadoJuego.arrayPosFrenoX/Y have no entry for car " + std::to_string(c) +
                       "; the brake light stays put");
    return;
  }
  GetTransform().SetLocalPosition(Vec3(xs[i], ys[i], 0));
}

}  // namespace derrape
