#pragma once
// What the level markers of the menu share: the game-state object found by name when they
// start (`go`, `estado`) and the level they belong to. With no game state a marker disables
// itself, so the menu draws it as the scene left it.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/OnceReport.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

class IndicadorNivel : public Component {
 public:
  Object* go = nullptr;
  EstadoJuego* estado = nullptr;
  int nivel = 1;  // Numbered from 1.

  template <class T>
  static void DescribeIndicador(TypeBuilder<T>& b) {
    b.Field("go", static_cast<Object * T::*>(&IndicadorNivel::go))
        .Field("estado", static_cast<EstadoJuego * T::*>(&IndicadorNivel::estado))
        .Field("nivel", static_cast<int T::*>(&IndicadorNivel::nivel));
  }

 protected:
  // Finds the game state; false (reported, the component disabled) when there is none.
  bool Encontrar(const char* type);
  // Level `nivel` is in the table and locked / completed; a level beyond the table counts as
  // locked and not completed (reported once).
  bool Bloqueado(const char* type);
  bool Completado(const char* type);

  OnceReport avisos_;

 private:
  bool EnTabla(const char* type, std::size_t size);
};

}  // namespace derrape
