#pragma once
// One player's on-screen controls of a split-screen race or battle on a phone: the touches on
// that player's half of the screen feed the player's own input names, as keys would. Player 1
// has the left half, player 2 the right; the middle line is neither's. In each half the
// steering strips lie at the outer edge (left then right) and the pedals towards the middle:
// accelerate at the bottom, brake and reverse above it, the turbo above that; player 1's half
// has the pause along its top. A touch exactly on a border is in no zone. On the desktop it
// does nothing and its pictures (the children of its object) stay hidden.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace derrape {

template <class T>
class TypeBuilder;

enum class ZonaDuelo { kNada, kIzquierda, kDerecha, kAcelerar, kFrenar, kTurbo, kPausa };

// The zone of player `jugador`'s layout that a touch at `toque` (window pixels, from the top
// left) falls in, on a screen of `ancho` x `alto` pixels. The half, its quarters and the
// screen's thirds and eighths are whole pixels.
ZonaDuelo ZonaToqueDuelo(int jugador, Vec2 toque, int ancho, int alto);

class MandosTactilesDuelo : public Component {
 public:
  int jugador = 1;  // 1 or 2.

  void Started() override;
  void Frame(float dt) override;

  static void Describe(TypeBuilder<MandosTactilesDuelo>& b);

 private:
  void Boton(std::string_view nombre, bool& enviado, bool ahora);

  float giro_ = 0;  // What was last sent: the steering axis and the held buttons.
  bool acelera_ = false;
  bool frena_ = false;
  bool turbo_ = false;
  float freno_ = 0;  // The brake axis too: it also stops the auto-throttle, as the key does.
  bool pausa_ = false;
  bool enviado_ = false;  // Anything sent yet.
};

}  // namespace derrape
