/*
 * Runs a button that steps camaraTipo through three values, each with its own icon. Started
 * gathers the image and the game state; until the state is set, Cambia does nothing.
 */
#include "game/camera/CambiaCamaraTipo.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "game/camera/OptionButton.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "CambiaCamaraTipo";
enum Aviso : unsigned { kSinEstado, kSinImagen };
}  // namespace

void CambiaCamaraTipo::Describe(TypeBuilder<CambiaCamaraTipo>& b) {
  b.Field("camara0", &CambiaCamaraTipo::camara0)
      .Field("camara1", &CambiaCamaraTipo::camara1)
      .Field("camara2", &CambiaCamaraTipo::camara2)
      .Field("estadoJuego", &CambiaCamaraTipo::estadoJuego)
      .Field("image", &CambiaCamaraTipo::image);
}

void CambiaCamaraTipo::Started() {
  image = GetObject().Get<UiImage>();
  // Only the icon depends on the image, so Started goes on to look for the game state.
  if (!image)
    avisos_.Report(*this, kType, kSinImagen, "no UiImage on the button; no icon is shown");
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  if (!estadoJuego) {
    avisos_.Report(*this, kType, kSinEstado, "no EstadoJuego object; the option cannot change");
    // Leaves before the icon is shown, because the line after this block dereferences estadoJuego.
    return;
  }
  ShowOptionIcon(image, estadoJuego->camaraTipo, {camara0, camara1, camara2});
}

void CambiaCamaraTipo::Cambia() {
  if (!estadoJuego) return;
  // The icon order must match the option values: 1 moves to 2 and shows camara2.
  CycleOption(estadoJuego->camaraTipo, image, {camara0, camara1, camara2});
}

}  // namespace derrape
