/*
 * Picks a level button's picture by what Bloqueado answers, at the start if Encontrar succeeds and
 * again on each frame.
 */
#include "game/menu/BloqueadoBotonCampeonato.h"

#include "engine/ui/UiImage.h"

namespace derrape {

namespace {
constexpr const char* kType = "BloqueadoBotonCampeonato";
}  // namespace

void BloqueadoBotonCampeonato::Describe(TypeBuilder<BloqueadoBotonCampeonato>& b) {
  DescribeIndicador(b);
  b.Field("ImagenBloqueo", &BloqueadoBotonCampeonato::ImagenBloqueo)
      .Field("ImagenNormal", &BloqueadoBotonCampeonato::ImagenNormal);
}

// Encontrar's result decides only this first painting; Frame paints without looking at it.
void BloqueadoBotonCampeonato::Started() {
  if (Encontrar(kType)) Pintar();
}

void BloqueadoBotonCampeonato::Frame(float) { Pintar(); }

void BloqueadoBotonCampeonato::Pintar() {
  if (UiImage* imagen = GetObject().Get<UiImage>())
    imagen->picture = Bloqueado(kType) ? ImagenBloqueo : ImagenNormal;
}

}  // namespace derrape
