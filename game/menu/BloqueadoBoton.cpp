/*
 * Picks a level button's picture by what Completado answers, at the start if Encontrar succeeds
 * and again on each frame.
 */
#include "game/menu/BloqueadoBoton.h"

#include "engine/ui/UiImage.h"

namespace derrape {

namespace {
constexpr const char* kType = "BloqueadoBoton";
}  // namespace

void BloqueadoBoton::Describe(TypeBuilder<BloqueadoBoton>& b) {
  DescribeIndicador(b);
  b.Field("ImagenCompleto", &BloqueadoBoton::ImagenCompleto)
      .Field("ImagenNormal", &BloqueadoBoton::ImagenNormal);
}

void BloqueadoBoton::Started() {
  if (Encontrar(kType)) Pintar();
}

void BloqueadoBoton::Frame(float) { Pintar(); }

// Without a UiImage on the object this does nothing.
void BloqueadoBoton::Pintar() {
  if (UiImage* imagen = GetObject().Get<UiImage>())
    imagen->picture = Completado(kType) ? ImagenCompleto : ImagenNormal;
}

}  // namespace derrape
