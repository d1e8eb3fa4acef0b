#include "game/menu/colorDemo.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
enum Aviso : unsigned { kSinTexto };
}  // namespace

void colorDemo::Describe(TypeBuilder<colorDemo>& b) {
  b.Field("estadoJuego", &colorDemo::estadoJuego).Field("txt", &colorDemo::txt);
}

void colorDemo::Started() {
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  if (!txt) avisos_.Report(*this, "colorDemo", kSinTexto, "txt is not set; no score line is shown");
  Frame(0);
}

void colorDemo::Frame(float) {
  if (txt) txt->text = "Score : ";
}

}  // namespace derrape
