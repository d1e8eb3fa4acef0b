/*
 * Connects a level button to the game state and the scene fader. Started looks both up and
 * registers the click even if one is missing, and Empezar then does nothing. A valid click writes
 * the level data first and only then starts the exit.
 */
#include "game/frontend/MenuProvisional.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/frontend/Fade.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "MenuProvisional";
enum Aviso : unsigned { kSinEstado, kSinFade, kSinBoton };
}  // namespace

void MenuProvisional::Describe(TypeBuilder<MenuProvisional>& b) {
  b.Field("nivel", &MenuProvisional::nivel)
      .Field("mensaje2", &MenuProvisional::mensaje2)
      .ReadOnly("estado", &MenuProvisional::estado_)
      .ReadOnly("fade", &MenuProvisional::fade_);
}

void MenuProvisional::Started() {
  if (Object* o = GetWorld().Find("EstadoJuego")) estado_ = o->Get<EstadoJuego>();
  if (!estado_) {
    avisos_.Report(
        *this, kType, kSinEstado,
        "no EstadoJuego object (was the scene entered directly?); the button does nothing");
  }
  fade_ = MainCameraFade(*this, kType, avisos_, kSinFade);
  if (Button* boton = GetObject().Get<Button>()) {
    boton->AddListener([this] { Empezar(); });
  } else {
    avisos_.Report(*this, kType, kSinBoton, "no Button on the object; it cannot be clicked");
  }
}

void MenuProvisional::Empezar() {
  // Testing the running fade-out keeps a second click from overwriting the level already chosen.
  if (!estado_ || !fade_ || fade_->fadeOut) return;
  estado_->Nivel = nivel;
  // For level 3 this gives "Pista3" as the later scene and "LEVEL 3" as the first text, while the
  // fade leads to "Inicio".
  estado_->escena2 = "Pista" + std::to_string(nivel);
  estado_->mensaje1 = "LEVEL " + std::to_string(nivel);
  estado_->mensaje2 = mensaje2;
  estado_->escena1 = "Inicio";
  fade_->Salida(estado_->escena1, 0);
}

}  // namespace derrape
