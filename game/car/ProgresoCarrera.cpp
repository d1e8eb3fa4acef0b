#include "game/car/ProgresoCarrera.h"

#include <span>
#include <string>
#include <string_view>

#include "engine/audio/Sound.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiText.h"
#include "game/OnceReport.h"
#include "game/car/Car2DControllerAvisos.h"
#include "game/car/FormatosCarrera.h"
#include "game/race/ContadorVueltas.h"
#include "game/race/Corredor.h"
#include "game/state/EstadoJuego.h"
#include "game/track/WayPoint.h"

namespace derrape {

namespace {

using namespace car2d;

constexpr Color kRojo{1, 0, 0, 1};
constexpr float kCentesimas = 100;  // Race times count in hundredths of a second.
constexpr float kEscalaTiempoCronometrado = 1.5f;
constexpr float kEscalaCuenta = 3;
constexpr std::size_t kSonidoTiempoExtra = 8;

void Escribir(UiText* a, UiText* b, const std::string& texto) {
  if (a) a->text = texto;
  if (b) b->text = texto;
}

// For the texts that stay the same for many frames (the place, the laps, the empty ones): one
// that already reads `texto` is left as it is.
void Mantener(UiText* t, std::string_view texto) {
  if (t && t->text != texto) t->text = texto;
}

void Mantener(UiText* a, UiText* b, std::string_view texto) {
  Mantener(a, texto);
  Mantener(b, texto);
}

}  // namespace

void ProgresoCarrera::EnlazarCarrera(Component& dueno, const char* tipo, OnceReport& avisos,
                                     EstadoJuego* estado, const std::vector<Sound*>& sonidos,
                                     Camera* camara) {
  duenoCarrera_ = &dueno;
  tipoCarrera_ = tipo;
  avisosCarrera_ = &avisos;
  estadoCarrera_ = estado;
  // Keeps the address of the caller's list, not a copy: the list has to outlive this object, and
  // sounds added to it later are seen here.
  sonidosCarrera_ = &sonidos;
  camaraCarrera_ = camara;
}

bool ProgresoCarrera::ConSonido() const { return estadoCarrera_ && estadoCarrera_->EsSonido(); }

void ProgresoCarrera::SonidoCarrera(std::size_t n) {
  if (!ConSonido() || n >= sonidosCarrera_->size()) return;
  Sound* s = (*sonidosCarrera_)[n];
  if (!s->IsPlaying()) s->Play();
}

void ProgresoCarrera::BuscarTextos() {
  struct Texto {
    const char* nombre;
    // A reference to the member pointer, so the loop below assigns the fields themselves. A text
    // that is not found is set to null, even if it was set before.
    UiText*& texto;
  };
  const Texto textos[] = {{"TextoVueltas", vueltasTexto}, {"TextoVueltas2", vueltasTexto2},
                          {"TextoTiempo", tiempoTexto},   {"TextoTiempo2", tiempoTexto2},
                          {"TextoPos", posTexto},         {"TextoPos2", posTexto2},
                          {"TextoInicio", cuentaTexto},   {"TextoInicio (1)", cuentaTexto2}};
  std::string faltan;
  for (const Texto& t : textos) {
    Object* o = duenoCarrera_->GetWorld().Find(t.nombre);
    t.texto = o ? o->Get<UiText>() : nullptr;
    if (!t.texto) faltan += (faltan.empty() ? "\"" : ", \"") + std::string(t.nombre) + "\"";
  }
  if (!faltan.empty()) {
    avisosCarrera_->Report(
        *duenoCarrera_, tipoCarrera_, kSinTextos,
        "no UiText on an object named " + faltan + "; those texts are not shown");
  }
}

void ProgresoCarrera::GetPath() {
  path.clear();
  if (pathGroup) path = pathGroup->GetAllInChildren<WayPoint>();
  if (path.empty()) {
    avisosCarrera_->Report(
        *duenoCarrera_, tipoCarrera_, kSinCamino,
        pathGroup ? "pathGroup \"" + pathGroup->Path() + "\" holds no WayPoint; no laps"
                  : std::string("pathGroup is not set; no laps are counted"));
  }
}

// With TotalVueltas at 3, the lap that raises Vueltas to 2 reports the last lap and the one that
// raises it to 3 reports the finish. After that Vueltas stays at 3, so further laps report the
// finish again but add no time. A one-lap race goes straight to the finish and never reports a
// last lap.
PasoWaypoint ProgresoCarrera::Pasar(int wp, bool derrape) {
  PasoWaypoint paso;
  if (!PasarWaypoint(wp, CurrentPathObj, ContadorWP, path.size())) return paso;
  paso.vuelta = true;
  if (Vueltas < TotalVueltas) {
    Vueltas += 1;
    if (HaciaAtras && !destruir && !derrape) {
      Checkpoint(static_cast<float>(segundosCheckpoint));
      paso.tiempoExtra = true;
    }
  }
  paso.ultimaVuelta = Vueltas == TotalVueltas - 1;
  paso.meta = Vueltas == TotalVueltas;
  return paso;
}

void ProgresoCarrera::Checkpoint(float pSegundos) {
  if (!HaciaAtras) return;
  // The argument is in seconds and the countdown in hundredths, so 10 seconds add 1000.
  tiempoAtras += pSegundos * kCentesimas;
  SonidoCarrera(kSonidoTiempoExtra);
}

void ProgresoCarrera::TamanoTextos() {
  const float ancho = static_cast<float>(duenoCarrera_->GetWorld().App().ScreenWidth());
  const auto tamano = [&](float k) {
    // Scales with the screen width and drops the fraction: a default size of 20 at twice the
    // default width gives 40 for normal texts, 60 for a timed race's clock and 120 for the
    // countdown.
    return static_cast<int>(defaultFontSize * k * ancho / defaultResolutionWidth);
  };
  const int tiempo = tamano(Cronometrado() ? kEscalaTiempoCronometrado : 1);
  const int normal = tamano(1);
  const int cuenta = tamano(kEscalaCuenta);
  for (UiText* t : {tiempoTexto, tiempoTexto2}) {
    if (t) t->fontSize = tiempo;
  }
  for (UiText* t : {vueltasTexto, vueltasTexto2, posTexto, posTexto2}) {
    if (t) t->fontSize = normal;
  }
  for (UiText* t : {cuentaTexto, cuentaTexto2}) {
    if (t) t->fontSize = cuenta;
  }
}

void ProgresoCarrera::TextoVueltas() {
  // The laps change a few times a race: their text is put together again only then.
  if (!vueltasEscritas_ || vueltasEscritas_->first != Vueltas ||
      vueltasEscritas_->second != TotalVueltas) {
    textoVueltas_ = TextoDeVueltas(Vueltas, TotalVueltas);
    vueltasEscritas_.emplace(Vueltas, TotalVueltas);
  }
  Mantener(vueltasTexto, vueltasTexto2, textoVueltas_);
}

void ProgresoCarrera::TextoTiempo() {
  if (Cronometrado()) {
    // The field itself is clamped, not just the text, because Cronometrar keeps subtracting. Extra
    // time is then added to 0 and not to a negative remainder.
    if (tiempoAtras < 0) tiempoAtras = 0;
    Escribir(tiempoTexto, tiempoTexto2, TextoTiempoRestante(tiempoAtras));
    if (tiempoTexto) tiempoTexto->color = UltimosSegundos(tiempoAtras) ? kRojo : kWhite;
  } else {
    Escribir(tiempoTexto, tiempoTexto2, TextoReloj(minutos, segundos, milisegundos));
  }
}

void ProgresoCarrera::Cronometrar(float dt) {
  if (estadoCarrera_ && !estadoCarrera_->carreraIniciada) return;
  milisegundos += dt * kCentesimas;
  // Both clocks move in every mode, and the mode only decides which one is shown. Despite its
  // name, milisegundos counts hundredths: a step of 0.02 seconds adds 2.
  tiempoAtras -= dt * kCentesimas;
}

void ProgresoCarrera::CuentaAtras(float dt) {
  // Widens the view by one unit per second; the last step may end slightly beyond distanciaAux.
  if (camaraCarrera_ && camaraCarrera_->size <= distanciaAux) camaraCarrera_->size += dt;
  tiempoInicio += dt * kCentesimas;
  const float i = static_cast<float>(intervaloInicio);
  // Runs on every frame of a phase: the text is written again each time, while dicho limits the
  // sound to one start. It is set only when the sound really starts, so sound switched on during a
  // phase is still heard.
  const auto fase = [&](const char* texto, std::size_t n, bool& dicho) {
    Escribir(cuentaTexto, cuentaTexto2, texto);
    if (n < sonidosCarrera_->size() && !(*sonidosCarrera_)[n]->IsPlaying() && !dicho &&
        ConSonido()) {
      (*sonidosCarrera_)[n]->Play();
      dicho = true;
    }
  };
  // A frame that lands exactly on a phase boundary leaves the texts as they are.
  if (tiempoInicio < i) {
    fase("3", 3, sonido1dicho);
  } else if (tiempoInicio > i && tiempoInicio < 2 * i) {
    fase("2", 4, sonido2dicho);
  } else if (tiempoInicio > 2 * i && tiempoInicio < 3 * i) {
    fase("1", 5, sonido3dicho);
  } else if (tiempoInicio > 3 * i && tiempoInicio < 4 * i) {
    fase("GO!", 6, sonido4dicho);
  } else if (tiempoInicio > 4 * i) {
    Escribir(cuentaTexto, cuentaTexto2, "");
    for (UiText* t : {cuentaTexto, cuentaTexto2}) {
      if (t) t->SetEnabled(false);
    }
    if (estadoCarrera_) estadoCarrera_->carreraIniciada = true;
  }
}

void ProgresoCarrera::TextoClasificacion() {
  if (Cronometrado()) {
    Mantener(posTexto, posTexto2, "");
    return;
  }
  if (const char* texto = TextoPosicion(posicion)) Mantener(posTexto, posTexto2, texto);
}

void ProgresoCarrera::ConvertirTiempo() {
  // The excess over a whole second is carried, not dropped, so the clock keeps real time.
  while (milisegundos >= kCentesimas) {
    milisegundos -= kCentesimas;
    segundos += 1;
  }
  while (segundos >= 60) {
    segundos -= 60;
    minutos += 1;
  }
}

void ProgresoCarrera::CalculaPosicion() {
  // Distances in the plane to the player's next waypoint.
  Vec2 siguiente(0, 0);
  const auto n = static_cast<std::size_t>(CurrentPathObj);
  if (n < path.size() && path[n]) {
    const Vec3 p = path[n]->GetTransform().Position();
    siguiente = Vec2(p.x, p.y);
  }
  const auto hasta = [&](const Object& o) {
    const Vec3 p = o.GetTransform().Position();
    return glm::length(Vec2(p.x, p.y) - siguiente);
  };
  const std::vector<const Corredor*>& corredores = Corredores();
  rivales_.resize(Enemigos.size());
  std::size_t contados = 0;
  bool empatados = false;
  for (std::size_t i = 0; i < Enemigos.size(); ++i) {
    const Corredor* rival = corredores[i];
    if (!rival) {
      avisosCarrera_->Report(*duenoCarrera_, tipoCarrera_, kEnemigosSinIA,
                             "Enemigos[" + std::to_string(i) +
                                 "] is not set or has no CocheAI4; it is not raced against");
      continue;
    }
    // A distance counts only between equal counters (see PosicionEnCarrera): the others are
    // not measured.
    const int pasados = rival->WaypointsPasados();
    const bool empate = pasados == ContadorWP;
    empatados = empatados || empate;
    rivales_[contados++] = Rival{pasados, empate ? hasta(*Enemigos[i]) : 0.0f};
  }
  posicion = PosicionEnCarrera(ContadorWP, empatados ? hasta(duenoCarrera_->GetObject()) : 0.0f,
                               std::span<const Rival>(rivales_.data(), contados));
  if (estadoCarrera_) estadoCarrera_->posicion = posicion;
}

const std::vector<const Corredor*>& ProgresoCarrera::Corredores() {
  // Asked every frame, found again only when the opponents' list or the scene's tree changed
  // (a component is never taken off a live object; a destroyed one changes the tree).
  const std::uint64_t version = duenoCarrera_->GetWorld().StructureVersion();
  if (corredoresEn_ != version || corredoresDe_ != Enemigos) {
    corredores_.clear();
    for (Object* o : Enemigos) corredores_.push_back(o ? o->Get<Corredor>() : nullptr);
    corredoresDe_ = Enemigos;
    corredoresEn_ = version;
  }
  return corredores_;
}

}  // namespace derrape
