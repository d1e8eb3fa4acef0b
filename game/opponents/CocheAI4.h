#pragma once
// An opponent car of the single-player race. Each frame it turns towards the waypoint it aims
// at and pushes itself forward up to its speed limit; waypoint triggers tell it its progress,
// laps, jumps, layer changes and where to brake. The player's car rams it down (through
// ColisionDura) in a destruction level. The first opponent to complete its laps loses the race
// for the player. While the game is paused its body is frozen.
//
// Car object layout: the body, the sprite and the collider on the car itself; among its
// children a SombraFollow shadow, smoke Particles and a CalculaVida health bar.
#include <string_view>
#include <vector>

#include "game/OnceReport.h"
#include "game/race/Corredor.h"
#include "game/race/FinCarrera.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Body;
class EstadoJuego;
class Fade;
class MostrarMensaje;
class Object;
class Particles;
class SombraFollow;
class Sprite;
class WayPoint;

class CocheAI4 : public Corredor {
 public:
  Particles* humo = nullptr;    // Smoke; ColisionDura starts it as the damage grows.
  std::vector<WayPoint*> path;  // The racing line: every WayPoint under Camino.
  Object* Camino = nullptr;     // Group of the waypoints this car follows.
  float velocidad = 100;        // Driving force factor.
  float maxVelocidad = 0;       // Current speed limit, world units per second.
  float maxVelocidadOriginal = 0;
  int CurrentPathObj = 0;     // The waypoint steered at.
  int CurrentPathObjAux = 0;  // The next waypoint that counts for progress and laps.
  Body* rb = nullptr;
  int ContadorWP = 0;  // +1 per waypoint passed in order, +1 more per completed lap.
  int TotalVueltas = 3;
  int vueltas = 0;
  bool saltando = false;
  float contadorSalto = 0;  // Seconds since the jump began.
  SombraFollow* sombra = nullptr;
  Sprite* sprite = nullptr;
  EstadoJuego* estadoJuego = nullptr;
  Vec3 savedVelocity{0, 0, 0};
  float savedAngularVelocity = 0;
  bool destruido = false;        // Wrecked, and the message has been shown.
  bool destruidoSonido = false;  // Set by the player's car once it has counted the wreck.
  float vida = 100;
  bool puedechocar = true;  // Can take damage now.
  float tiempochocar = 0;   // Hundredths of a second since the last damage, while immune.

  void Started() override;
  // Pause and start gate, destruction, damage cool-down, steering and driving, the jump.
  void Frame(float dt) override;
  // "OnPauseGame" and "OnResumeGame".
  void Message(std::string_view name) override;

  void GetPath();
  // One frame of steering, driving and advancing the target.
  void GetSteerAndMove(float dt);
  // The car entered the waypoint with index `wp`.
  void SiguienteWaypoint(int wp) override;
  void CambiaLayer(std::string_view pLayer) override;
  void Salto() override;
  // Speed limit to `freno` percent of the scene's.
  void Frena(int freno) override;
  void QuitaFreno() override;
  int WaypointsPasados() const override { return ContadorWP; }
  float Velocidad() const override;
  // Takes `quitar` health unless the car is immune after a recent hit.
  void Colisionado(float quitar) override;
  float Vida() const override { return vida; }
  Particles* HumoDano() const override { return humo; }
  void OnPauseGame();
  void OnResumeGame();

  static void Describe(TypeBuilder<CocheAI4>& b);

 private:
  bool Detenido() const;  // Paused, or the countdown still runs.
  void AnimarSalto(float dt);
  void PerderCarrera();  // The player's race is lost to this car.
  MostrarMensaje* Banner();

  MostrarMensaje* banner_ = nullptr;
  FinCarrera fin_;
  OnceReport avisos_;

 public:
  CocheAI4();
};

}  // namespace derrape
