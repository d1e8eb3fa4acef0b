#include "game/twoplayer/MandosTactilesDuelo.h"

#include <string>

#include "engine/core/App.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace derrape {

ZonaDuelo ZonaToqueDuelo(int jugador, Vec2 toque, int ancho, int alto) {
  const int mitad = ancho / 2;
  const int cuarto = mitad / 4;
  const float y = static_cast<float>(alto) - toque.y;  // From the bottom.
  // The position across the player's own half, from its outer edge.
  float x = 0;
  if (jugador == 1) {
    if (!(toque.x < static_cast<float>(mitad))) return ZonaDuelo::kNada;
    x = toque.x;
  } else {
    if (!(toque.x > static_cast<float>(mitad)) || toque.x >= static_cast<float>(ancho))
      return ZonaDuelo::kNada;
    x = static_cast<float>(ancho) - toque.x;
  }
  if (x <= 0 || y <= 0 || y >= static_cast<float>(alto)) return ZonaDuelo::kNada;
  const int octavoEntero = alto / 8;
  const float octavo = static_cast<float>(alto - octavoEntero);  // The top eighth starts here.
  if (y > octavo) return jugador == 1 ? ZonaDuelo::kPausa : ZonaDuelo::kNada;
  if (y == octavo) return ZonaDuelo::kNada;
  const float borde = static_cast<float>(cuarto);
  const float medio = static_cast<float>(2 * cuarto);
  // Steering at the outer edge: for player 2 the outer strip is the right turn.
  const bool exterior = x < borde;
  const bool interior = x > borde && x < medio;
  if (exterior) return jugador == 1 ? ZonaDuelo::kIzquierda : ZonaDuelo::kDerecha;
  if (interior) return jugador == 1 ? ZonaDuelo::kDerecha : ZonaDuelo::kIzquierda;
  if (!(x > medio && x < static_cast<float>(mitad))) return ZonaDuelo::kNada;
  const int tercioEntero = alto / 3;
  const float tercio = static_cast<float>(tercioEntero);
  const float dosTercios = static_cast<float>(2 * tercioEntero);
  if (y < tercio) return ZonaDuelo::kAcelerar;
  if (y > tercio && y < dosTercios) return ZonaDuelo::kFrenar;
  if (y > dosTercios) return ZonaDuelo::kTurbo;
  return ZonaDuelo::kNada;
}

void MandosTactilesDuelo::Describe(TypeBuilder<MandosTactilesDuelo>& b) {
  b.Field("jugador", &MandosTactilesDuelo::jugador)
      .ReadOnly("giro", &MandosTactilesDuelo::giro_)
      .ReadOnly("acelera", &MandosTactilesDuelo::acelera_)
      .ReadOnly("frena", &MandosTactilesDuelo::frena_)
      .ReadOnly("turbo", &MandosTactilesDuelo::turbo_)
      .ReadOnly("freno", &MandosTactilesDuelo::freno_)
      .ReadOnly("pausa", &MandosTactilesDuelo::pausa_)
      .ReadOnly("enviado", &MandosTactilesDuelo::enviado_);
}

void MandosTactilesDuelo::Started() {
  // The pictures of the zones show on a phone only.
  const bool telefono = GetWorld().GetInput().IsPhone();
  Object& o = GetObject();
  for (std::size_t i = 0; Object* hijo = o.Child(i); ++i) hijo->SetActive(telefono);
}

void MandosTactilesDuelo::Boton(std::string_view nombre, bool& enviado, bool ahora) {
  if (enviado_ && enviado == ahora) return;
  const std::string n = jugador == 2 ? std::string(nombre) + " P2" : std::string(nombre);
  GetWorld().GetInput().SetVirtualButton(n, ahora);
  enviado = ahora;
}

void MandosTactilesDuelo::Frame(float /*dt*/) {
  Input& input = GetWorld().GetInput();
  if (!input.IsPhone()) return;
  const AppState& app = GetWorld().App();
  float giro = 0;
  bool acelera = false;
  bool frena = false;
  bool turbo = false;
  bool pausa = false;
  for (const TouchPoint& t : input.Touches()) {
    if (t.phase == TouchPhase::kEnded) continue;  // A lifted finger holds nothing.
    switch (ZonaToqueDuelo(jugador, t.position, app.ScreenWidth(), app.ScreenHeight())) {
      case ZonaDuelo::kIzquierda:
        giro = -1;
        break;
      case ZonaDuelo::kDerecha:
        giro = 1;
        break;
      case ZonaDuelo::kAcelerar:
        acelera = true;
        break;
      case ZonaDuelo::kFrenar:
        frena = true;
        break;
      case ZonaDuelo::kTurbo:
        turbo = true;
        break;
      case ZonaDuelo::kPausa:
        pausa = true;
        break;
      case ZonaDuelo::kNada:
        break;
    }
  }
  // Only changes are sent: a recording of the run stays short.
  if (!enviado_ || giro != giro_) {
    input.SetVirtualAxis(jugador == 2 ? "Horizontal P2" : "Horizontal", giro);
    giro_ = giro;
  }
  Boton("Accelerate", acelera_, acelera);
  Boton("Brake/Reverse", frena_, frena);
  const float freno = frena ? 1.0f : 0.0f;
  if (!enviado_ || freno != freno_) {
    input.SetVirtualAxis(jugador == 2 ? "Brake/Reverse P2" : "Brake/Reverse", freno);
    freno_ = freno;
  }
  Boton("Turbo", turbo_, turbo);
  if (jugador == 1) Boton("Pause", pausa_, pausa);
  enviado_ = true;
}

}  // namespace derrape
