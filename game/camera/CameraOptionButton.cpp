/*
 * Cycles one game state option, chosen by a member pointer, and shows the picture for its value.
 * Started must find the game state before Cambia has any effect.
 */
#include "game/camera/CameraOptionButton.h"

#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
enum Aviso : unsigned { kSinEstado, kSinImagen };
}  // namespace

void CameraOptionButton::Started() {
  image = GetObject().Get<UiImage>();
  if (!image)
    avisos_.Report(*this, type_, kSinImagen, "no UiImage on the button; no icon is shown");
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  if (!estadoJuego) {
    avisos_.Report(*this, type_, kSinEstado, "no EstadoJuego object; the option cannot change");
    return;
  }
  ShowIcon();
}

void CameraOptionButton::Cambia() {
  if (!estadoJuego) return;
  // A reference into the game state, so the assignment below changes the option itself.
  int& valor = estadoJuego->*opcion_;
  if (valor < 0 || valor > 2) return;
  valor = (valor + 1) % 3;
  ShowIcon();
}

void CameraOptionButton::ShowIcon() const {
  // Needs a non-null estadoJuego; both callers return before this when it is missing.
  const int valor = estadoJuego->*opcion_;
  const Picture* const iconos[] = {camara0, camara1, camara2};
  if (image && valor >= 0 && valor <= 2) image->picture = iconos[valor];
}

}  // namespace derrape
