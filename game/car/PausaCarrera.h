#pragma once
// The pause menu of a race: pausing tells every object of the scene to pause, lays the fader's
// dark layer and slides the menu in with the resume button selected; unpausing undoes it all.
// Restart loads the race again and exit goes to the menu. A plain part: the car that owns it
// stops its own sounds and freezes its own body around these steps.
#include "engine/core/Math.h"
#include "engine/input/KeptInputName.h"

namespace derrape {

class Body;
class Button;
class Component;
class EstadoJuego;
class FinCarrera;
class OnceReport;
class UiImage;
class UiSelection;

class PausaCarrera {
 public:
  // --- The pause menu buttons the race's frame update uses ------------------------------------
  Button* botonResume = nullptr;
  Button* botonCamera = nullptr;      // Carries the CambiaCamara option button.
  Button* botonCameraTipo = nullptr;  // Carries the CambiaCamaraTipo option button.
  // --- The rest of the pause menu -------------------------------------------------------------
  Button* botonSonido = nullptr;
  Button* botonFull = nullptr;
  Button* botonExit = nullptr;
  Button* botonReset = nullptr;
  UiImage* imagePause = nullptr;  // The menu's panel.

 protected:
  Vec3 savedVelocity{0, 0, 0};  // The body's motion when the game was paused (z is 0).
  // The menu has the two camera option buttons; a split-screen menu has none (each player's
  // camera keys change its options).
  bool botonesCamara_ = true;
  float savedAngularVelocity = 0;

 public:
  // What the menu works with; `seleccion` may be null (reported when it is needed).
  void EnlazarPausa(Component& dueno, const char* tipo, OnceReport& avisos, EstadoJuego* estado,
                    FinCarrera& fin, UiSelection* seleccion);

  // Frame step 1: the "Pause" button, released, pauses a started race that is not paused.
  // True when the owner should pause now.
  bool PausaPedida() const;
  // While paused, the same button released again asks to resume, as the resume button does.
  bool ReanudarPedido() const;
  // Frame step 2, while paused: the resume button stays selected.
  void PausaEnCurso();
  // Pauses a started race with no closing fade; false (and nothing paused) otherwise. The
  // cursor shows either way. With `soloIniciada` off a race still in its countdown pauses too
  // (for owners whose every caller already waits for the start).
  bool Pausar(bool soloIniciada = true);
  void Reanudar();
  // Restart the running race, or go to the menu, through the fader.
  void Reiniciar();
  void SalirAlMenu();
  void CongelarCuerpo(Body* rb);
  void LiberarCuerpo(Body* rb);

 private:
  bool Pausado() const;
  bool Iniciada() const;
  void BotonesPausa(bool interactuar);  // The seven buttons take clicks or not.
  void MenuPausa(bool visible);         // Their movers and the panel's slide in or out.

  Component* duenoPausa_ = nullptr;
  const char* tipoPausa_ = "";
  OnceReport* avisosPausa_ = nullptr;
  EstadoJuego* estadoPausa_ = nullptr;
  FinCarrera* finPausa_ = nullptr;
  UiSelection* seleccionPausa_ = nullptr;
  KeptInputName pausa_{"Pause"};
};

}  // namespace derrape
