#include "game/frontend/OpcionesJuego.h"

#include "engine/core/App.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

void AlternarSonido(EstadoJuego& estado) {
  estado.CambiaSonido();
  if (estado.EsSonido()) {
    estado.IniciarMusica();
  } else {
    estado.PararMusica();
  }
}

void AlternarPantallaCompleta(AppState& app) { app.SetFullScreen(!app.FullScreen()); }

}  // namespace derrape
