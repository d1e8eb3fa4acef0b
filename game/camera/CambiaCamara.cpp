/*
 * Runs a button that steps distanciaCamara through three values and swaps its icon to match.
 * Started looks up the image and the game state, and Cambia relies on what it found.
 */
#include "game/camera/CambiaCamara.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "game/camera/OptionButton.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "CambiaCamara";
// Keys for OnceReport: each is its own bit, so one warning does not silence the other.
enum Aviso : unsigned { kSinEstado, kSinImagen };
}  // namespace

void CambiaCamara::Describe(TypeBuilder<CambiaCamara>& b) {
  b.Field("camara0", &CambiaCamara::camara0)
      .Field("camara1", &CambiaCamara::camara1)
      .Field("camara2", &CambiaCamara::camara2)
      .Field("estadoJuego", &CambiaCamara::estadoJuego)
      .Field("image", &CambiaCamara::image);
}

void CambiaCamara::Started() {
  image = GetObject().Get<UiImage>();
  // Not fatal: ShowOptionIcon skips a null image, so Cambia can still change the option.
  if (!image)
    avisos_.Report(*this, kType, kSinImagen, "no UiImage on the button; no icon is shown");
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  if (!estadoJuego) {
    avisos_.Report(*this, kType, kSinEstado, "no EstadoJuego object; the option cannot change");
    return;
  }
  ShowOptionIcon(image, estadoJuego->distanciaCamara, {camara0, camara1, camara2});
}

void CambiaCamara::Cambia() {
  if (!estadoJuego) return;
  // The value wraps, so 2 becomes (2 + 1) % 3 = 0 and camara0 is shown.
  CycleOption(estadoJuego->distanciaCamara, image, {camara0, camara1, camara2});
}

}  // namespace derrape
