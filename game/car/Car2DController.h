#pragma once
// The player's car in a single-player race. It sets itself up from the car tables and the
// camera options when it starts; each physics step it turns the input into thrust, braking,
// steering and turbo, detects and judges drifts and cuts the sideways speed (grip); each frame
// it runs the race: countdown, clock, laps, position, HUD texts and the race's end.
//
// Car object layout: the body, the car sprite, the trail and the sound sources on the car
// itself; children by index: 0 smoke particles, 1 a sprite (the shadow), 2 the brake light,
// 3 the turbo flame (one child sprite), 5 the chase-camera anchor. Sounds by index: 0 engine,
// 1 skid, 2 second engine, 3-6 countdown, 7 crash, 8 time extension, 9 last lap, 10 opponent
// destroyed, 11 drift success, 12 drift fail.
//
// The driving model is in Car2DController.cpp, the set-up and camera options in
// Car2DControllerPreparacion.cpp, the race logic in Car2DControllerCarrera.cpp.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/OnceReport.h"
#include "game/car/Clasificacion.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Body;
class Button;
class CambiaCamara;
class CambiaCamaraTipo;
class Camera;
class CameraFollow;
class EstadoJuego;
class Fade;
class MostrarMensaje;
class Object;
class Particles;
struct Picture;
class SombraFollow;
class Sound;
class Sprite;
class Trail;
class UiImage;
class UiSelection;
class UiText;
class WayPoint;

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

  // --- Set-up ---------------------------------------------------------------------------
  std::vector<WayPoint*> path;

 public:
  Object* pathGroup = nullptr;

 private:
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

 public:
  float damage = 1;

 private:
  float distanciaAux = 0;

  // --- Race -----------------------------------------------------------------------------
 public:
  int Vueltas = 0;
  int TotalVueltas = 3;
  int CurrentPathObj = 0;
  int ContadorWP = 0;

 private:
  float milisegundos = 0;
  float segundos = 0;
  float minutos = 0;
  int posicion = 0;

 public:
  std::vector<Object*> Enemigos;

 private:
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

  // --- Collisions and the challenges ----------------------------------------------------
  float sumaVidas = 0;  // Health left among the opponents of a destruction level.

  // --- Pause menu buttons the race's frame update uses -----------------------------------
  Button* botonResume = nullptr;
  Button* botonCamera = nullptr;      // Carries the CambiaCamara option button.
  Button* botonCameraTipo = nullptr;  // Carries the CambiaCamaraTipo option button.
  // --- The rest of the pause menu (Car2DControllerPausa.cpp) -----------------------------
  Button* botonSonido = nullptr;
  Button* botonFull = nullptr;
  Button* botonExit = nullptr;
  Button* botonReset = nullptr;
  UiImage* imagePause = nullptr;  // The menu's panel.

 private:
  Vec3 savedVelocity{0, 0, 0};  // The body's motion when the game was paused (z is 0).
  float savedAngularVelocity = 0;

 private:
  // The level was won: the result time stays the one at the finish line while the closing
  // fade runs (the clock itself goes on, as before).
  bool terminada_ = false;

 public:
  // The set-up: resets the game state's race fields, finds the HUD texts, the waypoints and
  // the car object layout, and fills the driving values from the car tables. What is missing
  // is reported once and only the actions that need it are skipped.
  void Started() override;
  // The physics step, Steps 1 to 14.
  void Step(float dt) override;
  // The race, Frame steps 1 to 17.
  void Frame(float dt) override;

  // The car entered the waypoint with index `wp`.
  void SiguienteWaypoint(int wp);
  // Adds time to a timed race.
  void Checkpoint(float pSegundos);
  // Apply the game state's camera type and distance to the main camera.
  void CambiaCamarTipo();
  void CambiaCamaraAltura();

  void ActivarTurbo();
  void DesactivarTurbo();
  void Izquierda();
  void Derecha();
  void Salto();
  void CambiaLayer(std::string_view pLayer);

  // Collisions and the two challenge wins (Car2DControllerChoques.cpp).
  void Choque();             // Hit a hard obstacle or an opponent: the crash sound.
  void ColisionEnDerrape();  // Touched a friction zone while a drift is judged: it fails.
  void CocheDestruido();     // An opponent was wrecked.
  void superadaDerrape();    // The drift bar is full: the drift challenge may be won.

  // Frame effects, on the frame time, run by the race's frame update while not paused.
  void ApagarEstelaTurbo(float dt);  // F1: the turbo trail fades.
  void Sonido();                     // F2: the engine pitch follows the speed.
  void AnimarSalto(float dt);        // F3: the jump grows and shrinks the car.

  bool Turbo() const { return TurboActivado; }
  float TiempoTurbo() const { return tiempoTurbo; }
  int Posicion() const { return posicion; }
  const std::vector<WayPoint*>& Path() const { return path; }

  // The pause menu: pause and unpause (not touching the sounds), and the menu's resume,
  // restart and exit buttons. Pausing needs the race started and no closing fade.
  void PonerPause();
  void QuitarPause();
  void Resume();
  void Reset();
  void Exit();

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

  // Set-up pieces.
  void GetPath();
  void BuscarTextos();
  void AplicarTablas();
  void SpriteDelCoche();
  Object* Ancla() const;  // The chase anchor, child 5.

  // Race pieces.
  void PedirPausa();    // Frame step 1.
  void PausaEnCurso();  // Frame step 2.
  void TeclasCamara();  // Frame step 4.
  void TamanoTextos();
  void TextoVueltas();
  void TextoTiempo();
  void CuentaAtras(float dt);
  void Clasificacion();
  void ConvertirTiempo();
  void CalculaPosicion();
  void FinDeTiempo();
  void Ganar();
  // Marks the level completed, unlocks the next one and stores the progress.
  void CompletarNivel();
  // Every end of the race: the closing fade to the message scene "Inicio".
  void SalirAInicio(Fade& fade, float espera);
  bool Cronometrado() const { return HaciaAtras; }
  // The main camera's fader, or null (reported once).
  Fade* Fader();
  MostrarMensaje* Banner();
  void Mensaje(const char* texto, float duracion);

  // Pause pieces.
  void BotonesPausa(bool interactuar);  // The seven buttons take clicks or not.
  void MenuPausa(bool visible);         // Their movers and the panel's slide in or out.
  void CongelarCuerpo();
  void LiberarCuerpo();
  // The opponents: the destruction check and the position against them.
  void ComprobarDestruccion();
  std::vector<Rival> rivales_;  // Sized once to Enemigos; refilled every frame.

  MostrarMensaje* banner_ = nullptr;
  Object* llama_ = nullptr;
  Camera* camara_ = nullptr;
  CameraFollow* seguidor_ = nullptr;
  Fade* fade_ = nullptr;
  UiSelection* seleccion_ = nullptr;
  OnceReport avisos_;
};

}  // namespace derrape
