#pragma once
// A camera option button: shows the icon of one option of the game state (camara0, camara1 or
// camara2 for 0, 1 or 2) and cycles it 0 -> 1 -> 2 -> 0. The two buttons differ only in the
// option they own.
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/ui/UiImage.h"
#include "game/OnceReport.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

template <class T>
class TypeBuilder;

class CameraOptionButton : public Component {
 public:
  const Picture* camara0 = nullptr;
  const Picture* camara1 = nullptr;
  const Picture* camara2 = nullptr;
  EstadoJuego* estadoJuego = nullptr;
  UiImage* image = nullptr;  // The button's own image.

  // The fields above, for both buttons.
  template <class T>
  static void Describe(TypeBuilder<T>& b) {
    b.Field("camara0", &CameraOptionButton::camara0)
        .Field("camara1", &CameraOptionButton::camara1)
        .Field("camara2", &CameraOptionButton::camara2)
        .Field("estadoJuego", &CameraOptionButton::estadoJuego)
        .Field("image", &CameraOptionButton::image);
  }

  // Finds the image and the game state and shows the option's icon.
  void Started() override;
  // 0 -> 1 -> 2 -> 0 with its icon; any other value is left as it is and shows nothing.
  void Cambia();

 protected:
  // `type` names the component in the log; `opcion` is the game state's option it owns.
  CameraOptionButton(std::string_view type, int EstadoJuego::*opcion)
      : type_(type), opcion_(opcion) {}

 private:
  // Shows the icon of the option's value; a value outside 0..2 leaves the image as it is.
  void ShowIcon() const;

  std::string_view type_;
  int EstadoJuego::*opcion_;
  OnceReport avisos_;
};

}  // namespace derrape
