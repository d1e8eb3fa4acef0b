#pragma once
// The race as the player's car runs it: the countdown and its opening zoom, the clock or the
// time left, the laps over the racing line, the place among the opponents and the HUD texts
// that show them. A plain part: the car that owns it reacts to what a waypoint completes (the
// messages, the sounds, the race's end).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/car/Clasificacion.h"

namespace derrape {

class Camera;
class Component;
class Corredor;
class EstadoJuego;
class Object;
class OnceReport;
class Sound;
class UiText;
class WayPoint;

// What passing a waypoint did to the race.
struct PasoWaypoint {
  bool vuelta = false;        // A lap was completed.
  bool tiempoExtra = false;   // A timed race got its checkpoint seconds.
  bool ultimaVuelta = false;  // The last lap begins.
  bool meta = false;          // The last lap is complete.
};

class ProgresoCarrera {
 protected:
  std::vector<WayPoint*> path;

 public:
  Object* pathGroup = nullptr;

 protected:
  UiText* vueltasTexto = nullptr;
  UiText* vueltasTexto2 = nullptr;
  UiText* tiempoTexto = nullptr;
  UiText* tiempoTexto2 = nullptr;
  UiText* posTexto = nullptr;
  UiText* posTexto2 = nullptr;
  UiText* cuentaTexto = nullptr;
  UiText* cuentaTexto2 = nullptr;
  bool sonido1dicho = false;
  bool sonido2dicho = false;
  bool sonido3dicho = false;
  bool sonido4dicho = false;
  int Nivel = 0;
  float distanciaAux = 0;

 public:
  int Vueltas = 0;
  int TotalVueltas = 3;
  int CurrentPathObj = 0;
  int ContadorWP = 0;

 protected:
  float milisegundos = 0;
  float segundos = 0;
  float minutos = 0;
  int posicion = 0;

 public:
  std::vector<Object*> Enemigos;

 protected:
  int intervaloInicio = 100;
  float defaultResolutionWidth = 1024;
  float defaultFontSize = 55;

 public:
  float tiempoInicio = 0;
  std::string Mensaje1;
  std::string Mensaje2;
  bool HaciaAtras = true;
  float tiempoAtras = 30000;
  bool destruir = false;
  int segundosCheckpoint = 0;

  // What the race works with: the owner (for reports), the game state, the car's sounds and the
  // main camera (each may be null).
  void EnlazarCarrera(Component& dueno, const char* tipo, OnceReport& avisos, EstadoJuego* estado,
                      const std::vector<Sound*>& sonidos, Camera* camara);
  // The racing line under `pathGroup` and the HUD texts by their object names.
  void GetPath();
  void BuscarTextos();

  // The car entered the waypoint with index `wp`.
  PasoWaypoint Pasar(int wp, bool derrape);
  // Adds time to a timed race.
  void Checkpoint(float pSegundos);

  // Frame pieces.
  void TamanoTextos();
  void TextoVueltas();
  void TextoTiempo();
  void CuentaAtras(float dt);
  void TextoClasificacion();  // The place, or nothing in a timed race.
  void ConvertirTiempo();
  void CalculaPosicion();
  // The clock and the time left run once the race has started.
  void Cronometrar(float dt);

  int Posicion() const { return posicion; }
  const std::vector<WayPoint*>& Path() const { return path; }
  bool Cronometrado() const { return HaciaAtras; }

 private:
  void SonidoCarrera(std::size_t n);
  bool ConSonido() const;

  // The opponents' racers, one per entry of Enemigos (null where there is none), found for
  // that list at that structure version of the world.
  const std::vector<const Corredor*>& Corredores();

  std::vector<Rival> rivales_;  // Sized once to Enemigos; refilled every frame.
  std::vector<const Corredor*> corredores_;
  std::vector<Object*> corredoresDe_;
  std::uint64_t corredoresEn_ = ~std::uint64_t{0};
  // The laps text and the laps and total it was made for.
  std::string textoVueltas_;
  std::optional<std::pair<int, int>> vueltasEscritas_;
  Component* duenoCarrera_ = nullptr;
  const char* tipoCarrera_ = "";
  OnceReport* avisosCarrera_ = nullptr;
  EstadoJuego* estadoCarrera_ = nullptr;
  const std::vector<Sound*>* sonidosCarrera_ = nullptr;
  Camera* camaraCarrera_ = nullptr;
};

}  // namespace derrape
