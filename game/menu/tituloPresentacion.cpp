#include "game/menu/tituloPresentacion.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

void tituloPresentacion::Describe(TypeBuilder<tituloPresentacion>& b) {
  b.Field("estado", &tituloPresentacion::estado).Field("cam", &tituloPresentacion::cam);
}

void tituloPresentacion::Started() {
  cam = GetObject().Get<Camera>();
  if (estado) estado->carreraIniciada = true;
  if (cam) cam->size = kInicio;
}

void tituloPresentacion::Frame(float) {
  if (!cam || !estado || !estado->carreraIniciada) return;
  if (cam->size >= kFin) return;
  cam->size += kPaso;
  // The 45th step lands on the end: float sums of 0.05 fall just short of it.
  if (cam->size > kFin - kPaso / 2) cam->size = kFin;
}

}  // namespace derrape
