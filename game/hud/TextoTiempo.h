#pragma once
// The race time in the message scene: "TIME: " and minutes, seconds and hundredths.
#include <string>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class EstadoJuego;
class UiText;

class TextoTiempo : public Component {
 public:
  UiText* texto = nullptr;
  Object* go = nullptr;
  EstadoJuego* estado = nullptr;

  void Started() override;

  // "TIME: mm:ss:hh": minutes and seconds rounded, at least two digits; hundredths truncated.
  static std::string Formato(float minutos, float segundos, float milisegundos);

  static void Describe(TypeBuilder<TextoTiempo>& b);

 private:
  OnceReport avisos_;
};

}  // namespace derrape
