/*
 * Registers one instance to survive scene loads and keeps the level progress in memory and in the
 * store. Created settles which copy stays; Started then resets the last race's time and place,
 * sets the music playing or silent and calls CargaDatos. Loading, winning and erasing change
 * completados and bloqueados through PonerProgreso, and GuardaDatos writes the result. The music
 * methods reach the Sound on the same object through Musica.
 */
#include "game/state/EstadoJuego.h"

#include <string>

#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/store/Store.h"
#include "engine/store/StoreBatch.h"

namespace derrape {

EstadoJuego* EstadoJuego::estadoJuego = nullptr;

namespace {

constexpr const char* kType = "EstadoJuego";

enum Aviso : unsigned { kSinMusica, kCompletadosCorto, kBloqueadosVacio, kNivelFuera };

// Indices count from 0, so level 1 is stored under "Nivel0".
std::string Key(const char* family, std::size_t index) { return family + std::to_string(index); }

}  // namespace

void EstadoJuego::Describe(TypeBuilder<EstadoJuego>& b) {
  b.Property<EstadoJuego*>(
       "estadoJuego", [](const EstadoJuego&) { return EstadoJuego::estadoJuego; }, nullptr)
      .Field("milisegundos", &EstadoJuego::milisegundos)
      .Field("segundos", &EstadoJuego::segundos)
      .Field("minutos", &EstadoJuego::minutos)
      .Field("posicion", &EstadoJuego::posicion)
      .Field("carreraIniciada", &EstadoJuego::carreraIniciada)
      .Field("pause", &EstadoJuego::pause)
      .Field("coche", &EstadoJuego::coche)
      .Field("estadoInicial", &EstadoJuego::estadoInicial)
      .Field("drag", &EstadoJuego::drag)
      .Field("Nivel", &EstadoJuego::Nivel)
      .Field("cocheSeleccionado", &EstadoJuego::cocheSeleccionado)
      .Field("cocheSeleccionadoMulti1P", &EstadoJuego::cocheSeleccionadoMulti1P)
      .Field("cocheSeleccionadoMulti2P", &EstadoJuego::cocheSeleccionadoMulti2P)
      .Field("totalCoches", &EstadoJuego::totalCoches)
      .Field("arrayNombres", &EstadoJuego::arrayNombres)
      .Field("bloqueados", &EstadoJuego::bloqueados)
      .Field("completados", &EstadoJuego::completados)
      .Field("distanciaCamara", &EstadoJuego::distanciaCamara)
      .Field("distanciaCamaraP1", &EstadoJuego::distanciaCamaraP1)
      .Field("distanciaCamaraP2", &EstadoJuego::distanciaCamaraP2)
      .Field("camaraTipo", &EstadoJuego::camaraTipo)
      .Field("camaraTipoP1", &EstadoJuego::camaraTipoP1)
      .Field("camaraTipoP2", &EstadoJuego::camaraTipoP2)
      .Field("escena1", &EstadoJuego::escena1)
      .Field("escena2", &EstadoJuego::escena2)
      .Field("mensaje1", &EstadoJuego::mensaje1)
      .Field("mensaje2", &EstadoJuego::mensaje2)
      .Field("sonido", &EstadoJuego::sonido)
      .Field("arraySpeed", &EstadoJuego::arraySpeed)
      .Field("arrayGiro", &EstadoJuego::arrayGiro)
      .Field("arrayDrift", &EstadoJuego::arrayDrift)
      .Field("arrayNitro", &EstadoJuego::arrayNitro)
      .Field("arrayDamage", &EstadoJuego::arrayDamage)
      .Field("arrayPosFrenoX", &EstadoJuego::arrayPosFrenoX)
      .Field("arrayPosFrenoY", &EstadoJuego::arrayPosFrenoY)
      .Field("DosPlayers", &EstadoJuego::DosPlayers)
      .Field("multiNivel", &EstadoJuego::multiNivel)
      .Field("arrayNombresOnline", &EstadoJuego::arrayNombresOnline)
      .Field("carreraOnlineSeleccionada", &EstadoJuego::carreraOnlineSeleccionada)
      .Field("golesp1", &EstadoJuego::golesp1)
      .Field("golesp2", &EstadoJuego::golesp2)
      .Field("materiales", &EstadoJuego::materiales);
}

void EstadoJuego::Created() {
  GetWorld().App().SetTargetFrameRate(60);
  if (!estadoJuego) {
    estadoJuego = this;
    // Without this the next scene load would take the object and the progress held in it.
    GetObject().SetSurvivesLoad(true);
  } else if (&estadoJuego->GetWorld() != &GetWorld()) {
    // Another world (tests run several) holds the class-wide one: this world's copy is the
    // only one its scenes find by name, so it stays, but does not take over.
    GetWorld().GetLog().Write(
        LogLevel::kWarning,
        "EstadoJuego on \"" + GetObject().Path() +
            "\": another world's game state is the class-wide one; this one serves its world only");
  } else if (estadoJuego != this) {
    // A later copy (a scene entered again): the first one keeps the progress and options.
    GetWorld().Destroy(GetObject());
  }
  // Acts on this object's own Sound, so a discarded copy does not silence the surviving one.
  if (!sonido) PararMusica();
}

void EstadoJuego::Started() {
  milisegundos = 0;
  segundos = 0;
  minutos = 0;
  posicion = 0;
  if (Sound* musica = Musica()) {
    if (sonido) {
      // PararMusica leaves the Sound disabled, so it is enabled before it plays.
      musica->SetEnabled(true);
      musica->Play();
    } else {
      musica->Stop();
    }
  }
  CargaDatos();
}

void EstadoJuego::Destroyed() {
  // A discarded copy also ends here and must not clear the pointer to the survivor.
  if (estadoJuego == this) estadoJuego = nullptr;
}

void EstadoJuego::CargaDatos() {
  Store& store = GetWorld().GetStore();
  // The length of bloqueados sets how many levels are loaded.
  const std::size_t niveles = bloqueados.size();
  if (completados.size() < niveles) {
    avisos_.Report(*this, kType, kCompletadosCorto,
                   "completados has " + std::to_string(completados.size()) +
                       " entries, fewer than the " + std::to_string(niveles) +
                       " of bloqueados; the levels past it are not loaded");
  }
  // Opens the first level, whose lock PonerProgreso does not touch because it writes index i + 1.
  BloquearTodos();
  // Only a stored 1 counts as completed. With 3 levels and just Nivel0 stored as 1, completados
  // becomes true, false, false and bloqueados false, false, true.
  for (std::size_t i = 0; i < niveles; ++i) PonerProgreso(i, store.Get(Key("Nivel", i)) == 1);
  if (bloqueados.empty())
    avisos_.Report(*this, kType, kBloqueadosVacio, "bloqueados is empty: no levels to load");
  // The length of DosPlayers is fixed beforehand; a stored value other than 1 or 2 loads as 0.
  for (std::size_t j = 0; j < DosPlayers.size(); ++j) {
    DosPlayers[j] = 0;
    const std::string key = Key("DosPlayers", j);
    if (store.Get(key) == 1) {
      DosPlayers[j] = 1;
    } else if (store.Get(key) == 2) {
      DosPlayers[j] = 2;
    }
  }
}

void EstadoJuego::GuardaDatos() {
  Store& store = GetWorld().GetStore();
  // One save: a kill halfway leaves the whole old progress, never part of the new.
  const StoreBatch save(store);
  // bloqueados is not stored, as CargaDatos works it out again from these values.
  for (std::size_t i = 0; i < completados.size(); ++i)
    store.Set(Key("Nivel", i), completados[i] ? 1 : 0);
  for (std::size_t j = 0; j < DosPlayers.size(); ++j) {
    const int v = DosPlayers[j];
    // The same rule as on loading: anything but 1 and 2 becomes 0.
    store.Set(Key("DosPlayers", j), (v == 1 || v == 2) ? v : 0);
  }
}

bool EstadoJuego::CompletarNivel(int nivel) {
  if (nivel < 1 || static_cast<std::size_t>(nivel) > completados.size()) {
    avisos_.Report(*this, kType, kNivelFuera,
                   "won level " + std::to_string(nivel) + ", outside 1.." +
                       std::to_string(completados.size()) +
                       " of EstadoJuego.completados; no progress is stored");
    return false;
  }
  // Level 2 is index 1: completados[1] becomes true and bloqueados[2] false. After the last level
  // there is no next one to open.
  PonerProgreso(static_cast<std::size_t>(nivel - 1), true);
  GuardaDatos();
  return true;
}

void EstadoJuego::PonerProgreso(std::size_t i, bool completado) {
  // The two lists may differ in length, so each index is checked against its own list.
  if (i < completados.size()) completados[i] = completado;
  if (i + 1 < bloqueados.size()) bloqueados[i + 1] = !completado;
}

void EstadoJuego::BloquearTodos() {
  for (std::size_t i = 0; i < bloqueados.size(); ++i) bloqueados[i] = (i != 0);
}

void EstadoJuego::Borrar() {
  const StoreBatch save(GetWorld().GetStore());  // The erasing and the zeros: one change.
  GetWorld().GetStore().DeleteAll();
  BloquearTodos();
  for (std::size_t i = 0; i < bloqueados.size(); ++i) PonerProgreso(i, false);
  // DosPlayers is not cleared here, so its results are written back after DeleteAll; MultiBorrar
  // is the one that zeroes them.
  GuardaDatos();
}

void EstadoJuego::MultiBorrar() {
  for (int& resultado : DosPlayers) resultado = 0;
  GuardaDatos();
}

// Flips the flag alone; the music itself changes through IniciarMusica and PararMusica.
void EstadoJuego::CambiaSonido() { sonido = !sonido; }

bool EstadoJuego::EsSonido() const { return sonido; }

Sound* EstadoJuego::Musica() {
  // A failed lookup is not remembered, so a Sound added later is still found.
  if (!musica_) musica_ = GetObject().Get<Sound>();
  return musica_;
}

void EstadoJuego::IniciarMusica() {
  Sound* musica = Musica();
  if (!musica) {
    avisos_.Report(*this, kType, kSinMusica, "no Sound on the object; the music cannot play");
    return;
  }
  musica->SetEnabled(true);
  // Music already playing goes on instead of starting over.
  if (!musica->IsPlaying()) musica->Play();
}

void EstadoJuego::PararMusica() {
  Sound* musica = Musica();
  if (!musica) return;
  // Disabled as well as stopped, so IniciarMusica has to enable it again before playing.
  musica->SetEnabled(false);
  musica->Stop();
}

const Picture* EstadoJuego::Material(int index) const {
  // A negative index is caught before the cast, which would turn -1 into a huge unsigned number.
  if (index < 0 || static_cast<std::size_t>(index) >= materiales.size()) return nullptr;
  return materiales[static_cast<std::size_t>(index)];
}

}  // namespace derrape
