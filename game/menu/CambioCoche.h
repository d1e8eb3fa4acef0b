#pragma once
// The car choosers of the menu: the single player's and the two players'. Each keeps its car
// number in the game state (where the race cars read it), shows that car's picture and one bar
// per car value from the game state's car tables. The previous and next buttons call the
// operations through BotonCoche.
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class UiImage;

class CambioCoche : public Component {
 public:
  UiImage* Coche = nullptr;
  UiImage* barraSpeed = nullptr;
  UiImage* barraTorque = nullptr;
  UiImage* barraDrift = nullptr;
  UiImage* barraNitro = nullptr;
  UiImage* barraDamage = nullptr;
  UiImage* CocheMulti1P = nullptr;
  UiImage* barraSpeedMulti1P = nullptr;
  UiImage* barraTorqueMulti1P = nullptr;
  UiImage* barraDriftMulti1P = nullptr;
  UiImage* barraNitroMulti1P = nullptr;
  UiImage* barraDamageMulti1P = nullptr;  // Shown as the scene sets it; never resized.
  UiImage* CocheMulti2P = nullptr;
  UiImage* barraSpeedMulti2P = nullptr;
  UiImage* barraTorqueMulti2P = nullptr;
  UiImage* barraDriftMulti2P = nullptr;
  UiImage* barraNitroMulti2P = nullptr;
  // Car pictures by car number; an entry missing or empty takes the picture named by the game
  // state's arrayNombres for that car.
  std::vector<const Picture*> Coches;
  EstadoJuego* estadoJuego = nullptr;
  int anchura = 18;   // One value step of the single player's bars.
  int anchura2 = 22;  // One value step of the two players' bars.

  // Finds the game state and draws the three choosers.
  void Started() override;

  void CocheMas();
  void CocheMenos();
  void CocheMasMulti1P();
  void CocheMenosMulti1P();
  void CocheMasMulti2P();
  void CocheMenosMulti2P();

  static void Describe(TypeBuilder<CambioCoche>& b);

 private:
  enum class Selector { kUno, kMulti1P, kMulti2P };
  int& Numero(Selector s);
  // Brings a car number read from the game state back into the car list (reported).
  void Corregir(Selector s);
  void Paso(Selector s, int delta);
  void Dibujar(Selector s);
  const Picture* Dibujo(int c);
  void Barra(UiImage* barra, const std::vector<int>& tabla, int c, int paso, float alto);

  OnceReport avisos_;
};

}  // namespace derrape
