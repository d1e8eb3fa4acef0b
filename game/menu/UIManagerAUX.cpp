#include "game/menu/UIManagerAUX.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "game/hud/UIComponent.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "UIManagerAUX";
enum Aviso : unsigned { kSinEstado, kSinFade, kSinComponente };
}  // namespace

void UIManagerAUX::Describe(TypeBuilder<UIManagerAUX>& b) {
  b.Field("EscenasObjetos", &UIManagerAUX::EscenasObjetos)
      .Field("estadoJuego", &UIManagerAUX::estadoJuego)
      .Field("fade", &UIManagerAUX::fade)
      .Field("fadeIn", &UIManagerAUX::fadeIn)
      .Field("fadeOut", &UIManagerAUX::fadeOut)
      .Field("fadeTiempo", &UIManagerAUX::fadeTiempo)
      .Field("escenaSalida", &UIManagerAUX::escenaSalida)
      .Field("salirAplicacion", &UIManagerAUX::salirAplicacion)
      .Field("estadoActual", &UIManagerAUX::estadoActual)
      .Field("velocidadFade", &UIManagerAUX::velocidadFade);
}

void UIManagerAUX::Started() {
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  if (estadoJuego) {
    estadoJuego->carreraIniciada = true;
  } else {
    avisos_.Report(*this, kType, kSinEstado, "no EstadoJuego object; the screens still work");
  }
  if (!fade) avisos_.Report(*this, kType, kSinFade, "fade is not set; nothing is faded");
  estadoActual = 0;
  fadeIn = true;
  fadeTiempo = 1;
  Capa(1);
}

void UIManagerAUX::Capa(float alpha) {
  if (!fade) return;
  fade->visible = true;
  fade->color = Color{0, 0, 0, alpha};
}

void UIManagerAUX::Frame(float dt) {
  if (fadeIn) {
    fadeTiempo -= dt * velocidadFade;
    Capa(fadeTiempo);
    if (fadeTiempo <= 0) fadeIn = false;  // The overlay stays, clear.
  }
  if (fadeOut) {
    fadeTiempo += dt * velocidadFade;
    Capa(fadeTiempo);
    if (fadeTiempo >= 1) {
      fadeOut = false;
      if (salirAplicacion) {
        GetWorld().App().Quit();
      } else {
        GetWorld().LoadSceneInBackground(escenaSalida);
      }
    }
  }
  if (estadoActual != 0) return;
  const Input& in = GetWorld().GetInput();
  const bool atras = in.Key("Escape") || in.Key("Backspace") || in.MouseButton(1);
  if (in.AnyHeld() && !atras && !Fundiendo()) {
    CambiaEstado(0, 1);
  } else if (in.Key("Escape") && !Fundiendo()) {
    Salida(true, "");
    salirAplicacion = true;
  }
}

void UIManagerAUX::Mostrar(int pantalla, bool visible) {
  for (Object* o : EscenasObjetos[static_cast<std::size_t>(pantalla)]) {
    if (auto* widget = o ? o->Get<UIComponent>() : nullptr) {
      widget->visible = visible;
    } else {
      avisos_.Report(*this, kType, kSinComponente,
                     "an object of screen " + std::to_string(pantalla) +
                         " is missing or has no UIComponent; it stays where it is");
    }
  }
}

void UIManagerAUX::CambiaEstado(int pActual, int pNuevo) {
  if (pActual < 0 || pNuevo < 0 || pActual >= Pantallas() || pNuevo >= Pantallas()) return;
  estadoActual = pNuevo;
  Mostrar(pActual, false);
  Mostrar(pNuevo, true);
}

void UIManagerAUX::Salida(bool pSalirAplicacion, const std::string& pEscenaDestino) {
  salirAplicacion = pSalirAplicacion;
  escenaSalida = pEscenaDestino;
  fadeOut = true;
  fadeTiempo = 0;
  Capa(0);
}

}  // namespace derrape
