#include "game/twoplayer/CocheDuelo.h"

#include <string>
#include <utility>

#include "engine/audio/Sound.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Particles.h"
#include "engine/render/Trail.h"
#include "game/hud/MostrarMensaje.h"
#include "game/state/EstadoJuego.h"
#include "game/track/WayPoint.h"
#include "game/twoplayer/AvisosDos.h"
#include "game/twoplayer/FinDuelo.h"
#include "game/twoplayer/PasosDuelo.h"

namespace derrape {

namespace {

constexpr int kSonidoUltimaVuelta = 9;
constexpr int kHumoDano = 9;  // Child index of the damage smoke.
constexpr float kVidaLlena = 100;
constexpr int kParticulasHumo = 100;

}  // namespace

CocheDuelo::CocheDuelo(int jugador, const char* tipo)
    : jugador_(jugador), tipoDuelo_(tipo), azar_(static_cast<unsigned>(jugador)) {
  HaciaAtras = false;
  defaultResolutionWidth = 1500;
}

void CocheDuelo::HumoPorVida(Particles& humo, float v) {
  struct Fila {
    float desde;   // The row holds from this health up to the previous row's.
    float tamano;  // Particle size at emission.
    float ritmo;   // Particles per second.
  };
  // Rows go from high to low health because the first one reached wins. Health 45 fails 60 and
  // passes 40, giving size 0.15 and 5 particles per second.
  constexpr Fila kFilas[] = {{60, 0.1f, 4}, {40, 0.15f, 5}, {20, 0.2f, 6}, {10, 0.25f, 8}};
  if (v >= 80) return;
  Fila fila{0, 0.3f, 10};  // Under 10, negative health included.
  for (const Fila& f : kFilas) {
    if (v >= f.desde) {
      fila = f;
      break;
    }
  }
  humo.startSize = fila.tamano;
  humo.emissionRate = fila.ritmo;
  humo.maxParticles = kParticulasHumo;
  humo.Play();
}

void CocheDuelo::PrepararDuelo() {
  ReglasConduccion reglas{jugador_, jugador_ == 1 && !pasoArena_, pasoArena_, {}};
  if (pasoArena_) reglas.pausaTactil = [this] { PausaTactil(); };
  Enlazar(*this, tipoDuelo_, MandosJugador(jugador_), std::move(reglas));
  sonido1dicho = sonido2dicho = sonido3dicho = sonido4dicho = false;
  BuscarEstadoJuego();
  // The HUD texts are the scene's references; no opening zoom, so no camera for the race.
  EnlazarCarrera(*this, tipoDuelo_, avisos_, estadoJuego, sounds, nullptr);
  GetPath();
  PrepararPiezas();
  if (batalla) {
    Object* hijo = GetObject().Child(kHumoDano);
    humo2 = hijo ? hijo->Get<Particles>() : nullptr;
    if (humo2) {
      humo2->Stop();
    } else {
      avisos_.Report(*this, tipoDuelo_, dos::kSinHumoDano,
                     "no damage smoke Particles on child 9; hits show no smoke");
    }
  }
  if ((batalla || sinEstela_) && trail) trail->visible = false;  // No tyre marks.
  HaciaAtras = batalla;                                          // A battle counts its time down.
}

void CocheDuelo::PrepararJugadorDuelo(std::size_t sonidosParados) {
  ReiniciarEstadoCarrera();
  PrepararSonidosYDibujo(sonidosParados);
  PrepararJugador(kRestaVelocidadDuelo, kRestaAceleracionDuelo);
  camara_.Enlazar(*this, tipoDuelo_, MiCamara, avisos_, dos::kSinCamara);
  // CamaraTipo and CamaraDistancia dereference `estadoJuego`, so they may be called only behind a
  // check like this one.
  if (estadoJuego) {
    // A match starts top-down and far; the type itself is applied on the first key press.
    CamaraTipo() = 0;
    CamaraDistancia() = 2;
    Nivel = estadoJuego->Nivel;
  }
  CambiaCamaraAltura();
}

// Returns a reference, so assigning to the result writes straight into the game state.
int& CocheDuelo::CamaraTipo() {
  return jugador_ == 1 ? estadoJuego->camaraTipoP1 : estadoJuego->camaraTipoP2;
}

int& CocheDuelo::CamaraDistancia() {
  return jugador_ == 1 ? estadoJuego->distanciaCamaraP1 : estadoJuego->distanciaCamaraP2;
}

void CocheDuelo::CambiaCamarTipo() {
  if (estadoJuego) camara_.CambiaCamarTipo(CamaraTipo());
}

void CocheDuelo::CambiaCamaraAltura() {
  if (estadoJuego) camara_.CambiaCamaraAltura(CamaraTipo(), CamaraDistancia());
}

void CocheDuelo::TeclasCamara() {
  if (!estadoJuego) return;
  const Input& input = GetWorld().GetInput();
  if (input.ButtonDown(jugador_ == 1 ? "Camera" : "Camera P2")) {
    CamaraTipo() = CamaraJugador::Siguiente(CamaraTipo());
    CambiaCamarTipo();
    // The height is set again because it depends on the type as well as on the distance.
    CambiaCamaraAltura();
  }
  if (input.ButtonDown(jugador_ == 1 ? "Camera Zoom" : "Camera Zoom P2")) {
    CamaraDistancia() = CamaraJugador::Siguiente(CamaraDistancia());
    CambiaCamaraAltura();
  }
}

bool CocheDuelo::PasarDuelo(int wp) {
  // A battle counts no laps: its arena's waypoints are the kits' places.
  const int vueltas = Vueltas;
  // Pasar runs in a battle too, for the rest of its waypoint work; only its change to `Vueltas` is
  // undone afterwards.
  const PasoWaypoint paso = Pasar(wp, true);
  if (batalla) Vueltas = vueltas;
  if (!paso.vuelta || batalla) return false;
  if (paso.ultimaVuelta) {
    Mensaje(TextoUltimaVuelta(jugador_));
    TocarSonido(kSonidoUltimaVuelta);
  }
  return paso.meta;
}

void CocheDuelo::TerminarConGanador(int ganador) {
  // TerminarDuelo also reports under the key after `kSinFaderDuelo`, so that value must stay free
  // for it. In a battle the stored winner is 0, yet the text still names `ganador`.
  TerminarDuelo(*this, tipoDuelo_, avisos_, dos::kSinFaderDuelo, estadoJuego,
                ResultadoDuelo{batalla ? 0 : ganador, "RACE FINISHED!",
                               "PLAYER " + std::to_string(ganador) + " WINS!"});
}

void CocheDuelo::Choque() {
  ConduccionCoche::Choque();
  if (!batalla) return;
  // With health 100 and speed 25, 75 is left, which starts the lightest smoke.
  vida -= velocidad;
  if (humo2) HumoPorVida(*humo2, vida);
}

void CocheDuelo::QuitoVida(float pVida) {
  // Calls the driving part's version by name: this class's own Choque would also take the car's
  // own speed off its health.
  ConduccionCoche::Choque();
  if (batalla) vida -= pVida;
}

void CocheDuelo::Recupera() {
  vida = kVidaLlena;
  // After this the smoke returns only with an obstacle hit, since a ram does not touch it.
  if (batalla && humo2) humo2->Stop();
}

void CocheDuelo::Mensaje(const std::string& msj) {
  if (MostrarMensaje* banner = Banner()) banner->Mostrar(msj, 3, false);
}

void CocheDuelo::NuevoBotiquin() {
  const Template* botiquin = GetWorld().GetResources().FindTemplate("Botiquin");
  if (!botiquin) {
    avisos_.Report(*this, tipoDuelo_, dos::kSinBotiquin,
                   "no template \"Botiquin\"; no new health kit is placed");
    return;
  }
  // Must precede the draw below, where `size() - 1` on an empty path would wrap round to a huge
  // index.
  if (path.empty()) {
    avisos_.Report(*this, tipoDuelo_, dos::kSinSitioBotiquin,
                   "no waypoints in path; no new health kit is placed");
    return;
  }
  // Both bounds are included, so five waypoints give 0 to 4. Nothing excludes the place of the kit
  // just taken.
  std::uniform_int_distribution<std::size_t> sitio(0, path.size() - 1);
  const WayPoint* wp = path[sitio(azar_)];
  GetWorld().Instantiate(*botiquin, wp->GetTransform().Position(), Quat(1, 0, 0, 0));
}

}  // namespace derrape
