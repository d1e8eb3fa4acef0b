/*
 * Looks up the button's image and the shared game state once at the start, then picks the picture
 * from the sound option whenever Cambia is called.
 */
#include "game/frontend/CambiaSonido.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "CambiaSonido";
enum Aviso : unsigned { kSinEstado, kSinImagen };
}  // namespace

void CambiaSonido::Describe(TypeBuilder<CambiaSonido>& b) {
  b.Field("sonidosi", &CambiaSonido::sonidosi)
      .Field("sonidono", &CambiaSonido::sonidono)
      .Field("estadoJuego", &CambiaSonido::estadoJuego)
      .Field("image", &CambiaSonido::image);
}

void CambiaSonido::Started() {
  image = GetObject().Get<UiImage>();
  if (!image)
    avisos_.Report(*this, kType, kSinImagen, "no UiImage on the button; no icon is shown");
  // When no object has that name, a value already in the field is kept, and the report below
  // follows only if that is null too.
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  if (!estadoJuego)
    avisos_.Report(*this, kType, kSinEstado, "no EstadoJuego object; the icon stays as it is");
  Cambia();
}

void CambiaSonido::Cambia() {
  if (image && estadoJuego) image->picture = estadoJuego->EsSonido() ? sonidosi : sonidono;
}

}  // namespace derrape
