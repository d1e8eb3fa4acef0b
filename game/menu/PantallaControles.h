#pragma once
// The controls screen of the menu's options: a row per remappable action (see Controles.h)
// with its keys and pad buttons. Clicking a row (submit, pad A, mouse or touch) waits for the
// next key or pad button, which becomes that action's; a key or button another action of the
// same player already uses is refused with a message. "Restore defaults" brings back the
// shipped bindings. Each change is in force at once and saved to the players' bindings file.
//
// While it waits every key is taken as the answer (Escape and Backspace too, so Pause can get
// them): the selection stands still and the back key does not leave the screen. A pad's Back
// or a phone's back key, a click or a touch gives up and changes nothing (its release then acts
// where it lands, so a click on another row chooses that one), and so do `espera` seconds with no
// press.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
struct Bindings;
class Button;
class UiSelection;
class UiText;

class PantallaControles : public Component {
 public:
  std::vector<Button*> filas;    // One per action, in the order of AccionesControles().
  std::vector<UiText*> teclas;   // Each row's keys.
  std::vector<UiText*> botones;  // Each row's pad buttons.
  UiText* mensaje = nullptr;     // What happened last, or what the screen waits for.
  Button* restaurar = nullptr;   // "RESTORE DEFAULTS".
  float espera = 6;              // Seconds a row waits for a press.

  // Ties the rows and the restore button to their clicks and writes the rows' texts.
  void Started() override;
  void Frame(float dt) override;

  // Waits for the press that becomes row `fila`'s.
  void Elegir(int fila);
  // The shipped bindings for every action, in force and saved.
  void Restaurar();
  // The row waiting for a press, or -1.
  int Esperando() const { return esperando_; }
  // This frame's keys are the screen's: it waits, or the wait ended this frame. The back key
  // leaves them alone.
  bool TomaLasTeclas() const { return esperando_ >= 0 || terminada_; }

  static void Describe(TypeBuilder<PantallaControles>& b);

 private:
  // The key or pad button that went down this frame; false when none.
  bool Pulsada(std::string& tecla, std::string& boton) const;
  void Responder(const std::string& tecla, const std::string& boton);
  void Terminar(const std::string& texto);
  // Puts `nuevos` in force, saves them and says `hecho` (or why it could not be saved).
  void Aplicar(Bindings nuevos, const std::string& hecho);
  void Escribir();
  void Decir(const std::string& texto);

  UiSelection* seleccion_ = nullptr;
  int esperando_ = -1;
  bool recienElegida_ = false;  // The press that chose the row is not its answer.
  bool terminada_ = false;
  float esperado_ = 0;
  OnceReport avisos_;
};

}  // namespace derrape
