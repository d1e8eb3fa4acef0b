#pragma once
// The player's car in a single-player race: the driving model. Each physics step turns the
// input into thrust, braking, steering and turbo, detects and judges drifts and cuts the
// sideways speed (grip). The frame effects (turbo trail fade, engine pitch, jump) are public so
// the race's frame update can run them in its order.
//
// Car object layout: the body, the car sprite, the trail and the sound sources on the car
// itself; children by index: 0 smoke particles, 1 a sprite (the shadow), 2 the brake light,
// 3 the turbo flame (one child sprite), 5 the chase-camera anchor. Sounds by index: 0 engine,
// 1 skid, 2 second engine, 3-6 countdown, 7 crash, 8 time extension, 9 last lap, 10 opponent
// destroyed, 11 drift success, 12 drift fail.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Body;
class EstadoJuego;
class MostrarMensaje;
class Object;
class Particles;
struct Picture;
class SombraFollow;
class Sound;
class Sprite;
class Trail;
class UiImage;

class Car2DController : public Component {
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

 private:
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

 private:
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

 private:
  float descargaTurbo = 200;
  float cargaTurbo = 50;

 public:
  float puntosDrift = 0;
  bool derrapar = false;

 private:
  float velocidadInicioDerrape = 0;
  bool desactivandoTurbo = false;

 public:
  // Finds the collaborators of the car object layout; what is missing is reported once and
  // only the actions that need it are skipped.
  void Started() override;
  // The physics step, Steps 1 to 14.
  void Step(float dt) override;

  void ActivarTurbo();
  void DesactivarTurbo();
  void Izquierda();
  void Derecha();
  void Salto();
  void CambiaLayer(std::string_view pLayer);

  // Frame effects, on the frame time, run by the race's frame update while not paused.
  void ApagarEstelaTurbo(float dt);  // F1: the turbo trail fades.
  void Sonido();                     // F2: the engine pitch follows the speed.
  void AnimarSalto(float dt);        // F3: the jump grows and shrinks the car.

  // The turbo rates come from the nitro table when the car is set up; until that set-up
  // exists the sandbox supplies them.
  void SetTurboRates(float descarga, float carga);

  bool Turbo() const { return TurboActivado; }
  float TiempoTurbo() const { return tiempoTurbo; }

  static void Describe(TypeBuilder<Car2DController>& b);

 private:
  Vec2 ForwardVelocity() const;
  Vec2 RightVelocity() const;
  Vec2 Up() const;
  void Empujar(float fuerza);  // A force along the nose (negative: against it).
  void MostrarFreno();
  void ColorBarra(bool lista);
  void TocarSonido(int n);  // Plays sound n if sound is on and it is not playing already.
  bool Pausa() const;
  bool CarreraIniciada() const;
  bool EsSonido() const;
  void Llama(bool visible);
  void IniciarDerrape();
  void Veredicto();
  // Sets the trail's material to materiales[index]; an index outside it is reported and the
  // trail keeps the material it has.
  void MaterialEstela(int index);

  MostrarMensaje* banner_ = nullptr;
  Object* llama_ = nullptr;
  OnceReport avisos_;
};

}  // namespace derrape
