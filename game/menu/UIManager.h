#pragma once
// The menu's screen manager. The menu scene is one scene of numbered screens; entry n of
// `EscenasObjetos` lists the objects of screen n, each moved on and off the screen by its
// UIMover. Buttons call its operations (through BotonMenu) to move between screens, choose a
// level or a two-player match, hand scene names and texts to the next scenes through the game
// state, switch the options, erase progress, open the web pages, start a race or quit. It sits
// on the menu's main camera, next to its Fade and the two button sounds.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/OnceReport.h"
#include "game/menu/MenuSettings.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class Fade;
class Sound;
class UiSelection;

class UIManager : public Component {
 public:
  std::vector<std::vector<Object*>> EscenasObjetos;  // Screen n's objects; its size: screens.
  EstadoJuego* estadoJuego = nullptr;
  std::vector<Sound*> audios;  // 0: button sound, 1: second button sound.
  int estadoActual = 0;
  // The three web pages; the menu scene sets them from content/menu.json. Only an http or
  // https address is handed to the browser: any other is refused with a message.
  std::string urlTwitter = MenuSettings{}.urlTwitter;
  std::string urlFacebook = MenuSettings{}.urlFacebook;
  std::string urlWeb = MenuSettings{}.urlWeb;

  // Marks the race as begun, opens the screen the game state hands over (6 after a race, 11
  // after a two-player match) and resets it to 0 for a later fresh entry.
  void Started() override;

  // Shows screen `pNuevo`; a number out of range changes nothing. Either way the pointer ends
  // unlocked. Only the buttons of the screen shown take clicks, and the first of them is
  // selected, so keys and pads never move the selection off the screen.
  void CambiaEstado(int pNuevo);
  void Salida();
  void SalirJuego();
  void Twitter();
  void Facebook();
  void Web();
  void BotonJunior();
  void BotonSenior();
  void BotonMaster();
  void BotonOnline();
  void BotonStartPulsado();
  void BotonPulsado();
  void MultiBotonPulsado(int estado);
  void MultiBotonPulsadoBatalla(int estado);
  void SonidoBoton();
  void SonidoBoton2();
  void PonerNivel(int pNivel);
  void MultiPonerNivel(int pNivel);
  void Borrar();
  void MultiBorrar();
  void CambiaEscena1(const std::string& pEscena);
  void CambiaEscena2(const std::string& pEscena);
  void CambiaMensaje1(const std::string& pMensaje);
  void CambiaMensaje2(const std::string& pMensaje);
  void CambiaCoche(const std::string& pCoche);
  void Fullscreen();
  void Sonido();
  bool Saliendo() const;  // A fade-out to another scene or to quit runs.

  int Pantallas() const { return static_cast<int>(EscenasObjetos.size()); }
  // Level `nivel` (from 1) exists in the game state's table and is open.
  bool NivelAbierto(int nivel) const;

  static void Describe(TypeBuilder<UIManager>& b);

 private:
  void MostrarPantalla(int pantalla, bool visible);
  void Sonar(std::size_t i);
  void AbrirSerie(int primerNivel, int pantalla);
  void AbrirPagina(const char* campo, const std::string& url, unsigned aviso);

  Fade* fade_ = nullptr;
  UiSelection* seleccion_ = nullptr;  // The scene's; keys and pads move it over the screen shown.
  OnceReport avisos_;
};

}  // namespace derrape
