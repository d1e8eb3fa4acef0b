#pragma once
// The driving model of a car a player drives: each physics step it turns the input into
// thrust, braking, steering and turbo, detects and judges drifts and cuts the sideways speed
// (grip); on the frame time it fades the turbo trail, follows the speed with the engine's pitch
// and animates a jump. A plain part: the car component that owns it finds the collaborators
// when it starts, fills the fields below and calls `Enlazar`.
//
// Sounds by index: 0 engine, 1 skid, 2 second engine, 3-6 countdown, 7 crash, 8 time
// extension, 9 last lap, 10 opponent destroyed, 11 drift success, 12 drift fail.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "game/OnceReport.h"

namespace derrape {

class Body;
class Component;
class EstadoJuego;
class MostrarMensaje;
class Object;
class Particles;
class SombraFollow;
class Sound;
class Sprite;
class Trail;
class UiImage;
class World;

// The input names one car reads.
struct MandosCoche {
  const char* acelerar = "Accelerate";
  const char* frenar = "Brake/Reverse";
  const char* frenar2 = "Brake/Reverse P2";
  const char* turbo = "Turbo";
  const char* turbo2 = "Turbo P2";
  const char* horizontal = "Horizontal";
  const char* horizontal2 = "Horizontal P2";
};

// How a two-player car's driving differs from the single-player car's. `jugador` 0 is the
// single-player car: it reads both control sets and keeps every rule below off.
struct ReglasConduccion {
  // 1 or 2: the car reads only its own input names (`MandosCoche` of that player), the
  // accelerate button counts as well as its axis, steering is mirrored while rolling backwards,
  // a drift's award is shown in points, the tyre marks end with the drift, the turbo trail
  // takes the player's own car colour, and the per-step debug lines are not written.
  int jugador = 0;
  // Player 1: nothing after the speed is read runs before the start (no turbo bar, no drift,
  // no grip), so the car keeps any sideways speed it has until "GO!".
  bool quietoHastaSalida = false;
  // The arena step (the football cars, the arena pair): only the engine's own keys and pads
  // are read, there is no auto-throttle, braking and reversing push at `aceleracion` / 1.5, the
  // turbo starts on any charge left (its callers test the start and a full charge), and on
  // iOS this player's touch layout (ZonasTactiles.h) takes the place of the keys.
  bool arena = false;
  // Player 1's touch pause zone, in an arena on iOS.
  std::function<void()> pausaTactil;
};

class ConduccionCoche {
 public:
  static constexpr float kVelocidadTurbo = 17;
  static constexpr float kAceleracionTurbo = 1000;
  static constexpr float kTurboMinimo = 25;
  static constexpr float kTurboMaximo = 200;
  static constexpr float kTurboDisparo = 100;
  static constexpr int kSonidos = 13;

  float VelocidadMaxima = 0;
  float aceleracion = 100;
  float giro = -100;
  float driftFactor1 = 0.4f;
  float driftFactor2 = 0.99f;
  float maxVelDrift = 0.35f;
  float activarDerrape = 2.5f;
  float velocidad = 0;

 protected:
  EstadoJuego* estadoJuego = nullptr;
  std::vector<Sound*> sounds;
  Trail* trail = nullptr;
  Particles* humo = nullptr;
  Particles* pderrape = nullptr;
  SombraFollow* sombra = nullptr;

 public:
  bool derrapando = false;
  bool derrapando2 = false;
  bool colisionDerrapando = false;
  float contadorDerrapando = 0;
  float contadorDerrapando2 = 0;

 protected:
  bool saltando = false;
  float contadorSalto = 0;
  Sprite* sprite = nullptr;
  Sprite* sprFreno = nullptr;
  Body* rb = nullptr;
  bool TurboActivado = false;
  float tiempoTurbo = 25;
  float VelocidadMaximaGuardada = 0;
  float AceleracionGuardada = 0;

 public:
  UiImage* barraTurbo = nullptr;

 protected:
  float descargaTurbo = 200;
  float cargaTurbo = 50;

 public:
  float puntosDrift = 0;
  bool derrapar = false;

 protected:
  float velocidadInicioDerrape = 0;
  bool desactivandoTurbo = false;

 public:
  float damage = 1;

  // The car this part drives, the input names it reads and its rules; `tipo` names the owner
  // in reports.
  void Enlazar(Component& dueno, const char* tipo, MandosCoche mandos = {},
               ReglasConduccion reglas = {});
  // The input names of player 1 or 2 of a two-player match, each read by that player only.
  static MandosCoche MandosJugador(int jugador);
  // Set-up: the game state, on the object "EstadoJuego" (reported once when missing).
  void BuscarEstadoJuego();
  // Set-up: the game state's race fields (clock, position, start and pause flags) cleared.
  void ReiniciarEstadoCarrera();
  // Set-up: the second engine quieter, the first `parados` sounds stopped when sound is off,
  // and the car's sprite found.
  void PrepararSonidosYDibujo(std::size_t parados);
  // Set-up: the chosen car's picture, the game state's drag and the car tables (the offsets
  // lower the top speed and thrust), and no music.
  void PrepararJugador(float restaVelocidad, float restaAceleracion);
  // Set-up: the sounds, trail, smoke, shadow, brake light, turbo flame and body found on the
  // car (each missing one reported once), the trail hidden and the body's angular drag set.
  void PrepararPiezas();
  // Set-up: the picture of car `c` from the game state's names.
  void SpriteDelCoche(int c);
  // Set-up: the driving values of car `c` from the car tables, the top speed and thrust
  // lowered by the given offsets. A car missing from the tables keeps its scene values.
  void AplicarTablas(int c, float restaVelocidad, float restaAceleracion);
  // The physics step, Steps 1 to 14.
  void PasoConduccion(float dt);

  void ActivarTurbo();
  void DesactivarTurbo();
  void Izquierda();
  void Derecha();
  void Salto();
  void CambiaLayer(std::string_view pLayer);
  void Choque();             // Hit a hard obstacle or an opponent: the crash sound.
  void ColisionEnDerrape();  // Touched a friction zone while a drift is judged: it fails.

  // Frame effects, on the frame time, run by the car's frame update while not paused.
  void ApagarEstelaTurbo(float dt);  // F1: the turbo trail fades.
  void Sonido();                     // F2: the engine pitch follows the speed.
  void AnimarSalto(float dt);        // F3: the jump grows and shrinks the car.

  bool Turbo() const { return TurboActivado; }
  float TiempoTurbo() const { return tiempoTurbo; }

 protected:
  bool Pausa() const;
  bool CarreraIniciada() const;
  bool EsSonido() const;
  // Plays sound n if sound is on and it is not playing already.
  void TocarSonido(int n);
  // The message banner on the main camera, or null (reported once).
  MostrarMensaje* Banner();
  Object& Coche() const;
  World& Mundo() const;

  Object* llama_ = nullptr;  // The turbo flame, child 3.
  MostrarMensaje* banner_ = nullptr;
  OnceReport avisos_;
  const char* tipo_ = "";

 private:
  Vec2 ForwardVelocity() const;
  Vec2 RightVelocity() const;
  Vec2 Up() const;
  void Empujar(float fuerza);  // A force along the nose (negative: against it).
  bool DosJugadores() const { return reglas_.jugador != 0; }
  void Dirigir(float eje);  // Step 9 of a two-player car: one axis, mirrored in reverse.
  // Steps 5 to 9 of the split-screen and single-player cars, from the virtual input.
  void MandosCarrera();
  bool Tactil() const;  // The arena's touch layout takes the place of the keys (iOS).
  // Steps 6 to 9 of the arena step, from the engine's own input; on iOS its touches.
  void MandosArena();
  void MandosTactiles();
  void Acelerar(bool luzFreno);  // Thrust along the nose below the top speed.
  void Frenar(float fuerza);     // Brake, or reverse once stopped; off goes the turbo.
  int CocheElegido() const;      // The car index this player chose.
  void MostrarFreno();
  void ColorBarra(bool lista);
  void Llama(bool visible);
  void IniciarDerrape();
  void Veredicto();
  // Sets the trail's material to materiales[index]; an index outside it is reported and the
  // trail keeps the material it has.
  void MaterialEstela(int index);

  // The names of `mandos_` as kept by the input they are read from (asked every step).
  struct NombresMandos {
    const Input* de = nullptr;
    Input::Name acelerar, frenar, frenar2, turbo, turbo2, horizontal, horizontal2;
  };
  const NombresMandos& Nombres(const Input& input);

  Component* dueno_ = nullptr;
  MandosCoche mandos_;
  NombresMandos nombres_;
  ReglasConduccion reglas_;
};

}  // namespace derrape
