// ConduccionCoche: the set-up steps every car a player drives shares, whichever controller
// owns it: the car's own effects and body, its picture and its driving values from the tables.
#include <string>

#include "engine/audio/Sound.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Trail.h"
#include "game/car/Car2DControllerAvisos.h"
#include "game/car/ConduccionCoche.h"
#include "game/car/TablasCoche.h"
#include "game/race/SombraFollow.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {

using namespace car2d;

constexpr float kDragAngular = 10;
constexpr float kActivarDerrape = 2.5f;
constexpr float kVolumenMotor2 = 0.25f;

}  // namespace

// A missing object and an object without the component both leave estadoJuego null and share one
// report. Enlazar has to run first, since the report dereferences dueno_.
void ConduccionCoche::BuscarEstadoJuego() {
  if (Object* o = Mundo().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  if (!estadoJuego) {
    avisos_.Report(*dueno_, tipo_, kSinEstado,
                   "no object \"EstadoJuego\" with an EstadoJuego; the car keeps its scene "
                   "values, the race counts as started, never paused, with sound off");
  }
}

void ConduccionCoche::ReiniciarEstadoCarrera() {
  if (!estadoJuego) return;
  estadoJuego->segundos = estadoJuego->minutos = estadoJuego->milisegundos = 0;
  estadoJuego->posicion = 0;
  estadoJuego->carreraIniciada = false;
  estadoJuego->pause = false;
}

// Works on the list that PrepararPiezas fills; run before it, there would be nothing to quieten or
// stop.
void ConduccionCoche::PrepararSonidosYDibujo(std::size_t parados) {
  if (sounds.size() > 2) sounds[2]->volume = kVolumenMotor2;
  if (!EsSonido()) {
    // Both limits are needed: with parados at 5 and 3 sources found, sounds 0 to 2 are stopped.
    for (std::size_t i = 0; i < parados && i < sounds.size(); ++i) sounds[i]->Stop();
  }
  sprite = Coche().Get<Sprite>();
  if (!sprite) avisos_.Report(*dueno_, tipo_, kSinSprite, "no Sprite on the car");
}

// The picture and the drag need sprite and rb already found, by PrepararSonidosYDibujo and
// PrepararPiezas; a null one is skipped here without a report. With no game state nothing is done,
// so the music is not stopped either.
void ConduccionCoche::PrepararJugador(float restaVelocidad, float restaAceleracion) {
  if (!estadoJuego) return;
  const int c = CocheElegido();
  SpriteDelCoche(c);
  if (rb) rb->SetLinearDrag(estadoJuego->drag);
  AplicarTablas(c, restaVelocidad, restaAceleracion);
  estadoJuego->PararMusica();  // No music during a race.
}

void ConduccionCoche::PrepararPiezas() {
  Object& coche = Coche();
  sounds = coche.GetAll<Sound>();
  // A short list is kept short rather than padded with nulls, so code that indexes sounds has to
  // check its size first.
  if (sounds.size() < kSonidos) {
    avisos_.Report(*dueno_, tipo_, kPocosSonidos,
                   "has " + std::to_string(sounds.size()) + " Sound sources, needs " +
                       std::to_string(kSonidos) + "; the missing ones stay silent");
  }
  trail = coche.Get<Trail>();
  if (!trail) avisos_.Report(*dueno_, tipo_, kSinEstela, "no Trail on the car; no tyre marks");
  humo = coche.GetInChildren<Particles>();
  // Both pointers name the same Particles object, so starting or stopping through one acts on the
  // other as well.
  pderrape = humo;
  if (!humo) avisos_.Report(*dueno_, tipo_, kSinHumo, "no Particles on the car or its children");
  sombra = coche.GetInChildren<SombraFollow>();
  if (!sombra)
    avisos_.Report(*dueno_, tipo_, kSinSombra, "no SombraFollow among the car's children");
  // 10: the brake light starts off.
  Object* freno = coche.Child(2);
  sprFreno = freno ? freno->Get<Sprite>() : nullptr;
  if (!sprFreno) avisos_.Report(*dueno_, tipo_, kSinFreno, "no brake-light Sprite on child 2");
  if (sprFreno) sprFreno->visible = false;
  llama_ = coche.Child(3);
  if (!llama_) avisos_.Report(*dueno_, tipo_, kSinLlama, "no turbo flame object at child 3");
  if (!barraTurbo) avisos_.Report(*dueno_, tipo_, kSinBarra, "barraTurbo is not set; no turbo bar");
  // 11: no trail until a drift or the turbo starts one.
  if (trail) {
    trail->visible = true;
    trail->layer = "Abajo";
    trail->order = 3;
    // The component stays visible; it is the zero time that leaves no trail, so whatever starts
    // one has to raise time.
    trail->time = 0;
    trail->startColor = kWhite;
    trail->endColor = Color{1, 1, 1, 0};
  }
  // 12-13.
  if (humo) humo->Stop();
  if (pderrape) pderrape->Stop();
  rb = coche.Get<Body>();
  if (!rb) avisos_.Report(*dueno_, tipo_, kSinCuerpo, "no Body on the car; it cannot move");
  if (rb) rb->SetAngularDrag(kDragAngular);
}

void ConduccionCoche::SpriteDelCoche(int c) {
  if (!sprite || !estadoJuego) return;
  const auto& nombres = estadoJuego->arrayNombres;
  const Picture* dibujo = nullptr;
  // An index outside the list and a name with no picture both leave dibujo null and end in the
  // same report. With 6 names, cars 0 to 5 are looked up, while 6 and -1 are not.
  if (c >= 0 && static_cast<std::size_t>(c) < nombres.size())
    dibujo = Mundo().GetResources().FindPicture(nombres[static_cast<std::size_t>(c)]);
  if (!dibujo) {
    avisos_.Report(*dueno_, tipo_, kSinDibujoCoche,
                   "no picture named by EstadoJuego.arrayNombres for car " + std::to_string(c) +
                       "; the car keeps its picture");
    return;
  }
  sprite->picture = dibujo;
}

// The ratings are checked before the first field is written, so a car missing from the tables
// never ends up with a mix of table and scene values.
void ConduccionCoche::AplicarTablas(int c, float restaVelocidad, float restaAceleracion) {
  if (!estadoJuego) return;
  std::string problema;
  const auto r = RatingsDe(*estadoJuego, c, problema);
  if (!r) {
    avisos_.Report(*dueno_, tipo_, kSinRatings,
                   "EstadoJuego has no " + problema + " entry for car " + std::to_string(c) +
                       "; the car keeps the driving values of its scene");
    return;
  }
  driftFactor2 = TablaDrift(r->drift);
  activarDerrape = kActivarDerrape;
  const FilaNitro nitro = TablaNitro(r->nitro);
  descargaTurbo = nitro.descargaTurbo;
  cargaTurbo = nitro.cargaTurbo;
  const FilaVelocidad v = TablaVelocidad(r->speed);
  // Computed from the table row, not from the current value, so applying the tables again does not
  // lower the speed twice: a row of 20 with an offset of 3 gives 17 each time.
  VelocidadMaxima = v.velocidadMaxima - restaVelocidad;
  aceleracion = v.aceleracion - restaAceleracion;
  giro = TablaGiro(r->giro);
  damage = TablaDamage(r->damage);
}

}  // namespace derrape
