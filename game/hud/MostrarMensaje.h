#pragma once
// The race message banner on the main camera: one short text at a time for a number of
// seconds, optionally with a time bar under it that shrinks while the message lasts. Text and
// bar are shown and hidden through their UIMover components.
#include <string_view>

#include "engine/core/Component.h"
#include "game/OnceReport.h"

namespace derrape {

template <class T>
class TypeBuilder;
class UIMover;
class UiImage;
class UiText;

class MostrarMensaje : public Component {
 public:
  static constexpr float kAnchoBarra = 200;
  static constexpr float kAltoBarra = 10;

  UiText* Mensaje = nullptr;
  UiImage* BarraMensaje = nullptr;
  UIMover* moverMensaje = nullptr;
  UIMover* moverImage = nullptr;
  bool mostrando = false;
  float alpha = 1;
  float totalSegundos = 0;

  void Started() override;
  void Frame(float dt) override;

  // Shows `texto` for `segundos` (more than 0) seconds, replacing any message on screen; with
  // `mostrarTiempo` the time bar shows too.
  void Mostrar(std::string_view texto, float segundos, bool mostrarTiempo);

  static void Describe(TypeBuilder<MostrarMensaje>& b);

 private:
  void TamanoBarra();
  OnceReport avisos_;
};

}  // namespace derrape
