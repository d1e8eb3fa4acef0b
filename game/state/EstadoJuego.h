#pragma once
// The game state: the one object that outlives scene loads. It carries what one scene hands to
// the next, the player's progress (kept in the store), the options, the car tables, the trail
// materials and the music. Other components find it by its object name "EstadoJuego" and read
// and write its fields directly.
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class Sound;

class EstadoJuego : public Component {
 public:
  // The instance that survives scene loads; null while none exists. Cleared when that instance
  // goes, so a world destroyed (in a test, say) leaves no dangling pointer behind.
  static EstadoJuego* estadoJuego;

  float milisegundos = 0;
  float segundos = 0;
  float minutos = 0;
  int posicion = 0;
  bool carreraIniciada = false;
  bool pause = false;
  std::string coche;
  int estadoInicial = 0;
  float drag = 1.5f;
  int Nivel = 0;
  int cocheSeleccionado = 0;
  int cocheSeleccionadoMulti1P = 0;
  int cocheSeleccionadoMulti2P = 0;
  int totalCoches = 3;
  std::vector<std::string> arrayNombres;
  std::vector<bool> bloqueados;
  std::vector<bool> completados;
  int distanciaCamara = 1;
  int distanciaCamaraP1 = 1;
  int distanciaCamaraP2 = 1;
  int camaraTipo = 0;
  int camaraTipoP1 = 0;
  int camaraTipoP2 = 0;
  std::string escena1;
  std::string escena2;
  std::string mensaje1;
  std::string mensaje2;
  bool sonido = false;
  std::vector<int> arraySpeed;
  std::vector<int> arrayGiro;
  std::vector<int> arrayDrift;
  std::vector<int> arrayNitro;
  std::vector<int> arrayDamage;
  std::vector<float> arrayPosFrenoX;
  std::vector<float> arrayPosFrenoY;
  std::vector<int> DosPlayers;
  int multiNivel = 0;
  std::vector<std::string> arrayNombresOnline;
  int carreraOnlineSeleccionada = 0;
  int golesp1 = 0;
  int golesp2 = 0;
  std::vector<const Picture*> materiales;

  // Singleton rule: the first instance registers itself and survives loads; a later copy
  // destroys its own object.
  void Created() override;
  // Resets the race result, starts or stops the music, loads the progress.
  void Started() override;
  void Destroyed() override;

  void CargaDatos();
  void GuardaDatos();
  // Level `nivel` (from 1) is won: marked completed, the next one unlocked, the progress
  // stored. A level outside `completados` is reported and nothing is written; false then.
  bool CompletarNivel(int nivel);
  void Borrar();
  void MultiBorrar();
  void CambiaSonido();
  bool EsSonido() const;
  void IniciarMusica();
  void PararMusica();

  // materiales[index], or null when the index is outside it (the caller reports it): a car
  // index past the tables must not bring the game down.
  const Picture* Material(int index) const;

  static void Describe(TypeBuilder<EstadoJuego>& b);

 private:
  // The music source on this object, looked up on first need.
  Sound* Musica();
  // The one unlock rule, for loading, winning and erasing: level `i` (from 0) is completed or
  // not, and the level after it is open exactly when it is.
  void PonerProgreso(std::size_t i, bool completado);
  // Every level locked but the first, which is always open.
  void BloquearTodos();
  Sound* musica_ = nullptr;
  OnceReport avisos_;
};

}  // namespace derrape
