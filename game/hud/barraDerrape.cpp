/*
 * Draws a bar and a label that trail the car's drift points. Frame copies the points into
 * contadorDerrape and moves contadorDerrape2 towards them; bar, label and the final call to the
 * car all read the second value. Frame never lowers that value, so the bar holds its place when
 * the car's points drop.
 */
#include "game/hud/barraDerrape.h"

#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/race/Corredor.h"

namespace derrape {

namespace {

constexpr const char* kType = "barraDerrape";
enum Aviso : unsigned { kSinCoche, kSinBarra, kSinEtiqueta };

// The nearest whole number, a half going to the even neighbour, whatever the rounding mode.
long RedondeoPar(float v) {
  const double suelo = std::floor(static_cast<double>(v));
  const double resto = static_cast<double>(v) - suelo;
  long n = static_cast<long>(suelo);
  // For 2.5 the floor 2 is even and stays; for 3.5 the floor 3 is odd and becomes 4. Testing
  // against 0 also catches negative odd numbers, whose remainder is -1.
  if (resto > 0.5 || (resto == 0.5 && n % 2 != 0)) ++n;
  return n;
}

}  // namespace

void barraDerrape::Describe(TypeBuilder<barraDerrape>& b) {
  b.Field("player", &barraDerrape::player)
      .Field("barra", &barraDerrape::barra)
      .Field("pointsLeft", &barraDerrape::pointsLeft)
      .Field("left", &barraDerrape::left)
      .Field("contadorDerrape", &barraDerrape::contadorDerrape)
      .Field("contadorDerrape2", &barraDerrape::contadorDerrape2)
      .ReadOnly("coche", &barraDerrape::coche_);
}

std::string barraDerrape::Etiqueta(float puntos) {
  return std::to_string(RedondeoPar(puntos)) + "/100";
}

void barraDerrape::Started() {
  barra = GetObject().Get<UiImage>();
  if (!barra) avisos_.Report(*this, kType, kSinBarra, "no UiImage on the object; no bar drawn");
  coche_ = player ? player->Get<Corredor>() : nullptr;
  if (coche_) {
    contadorDerrape = coche_->PuntosDrift();
  } else {
    avisos_.Report(*this, kType, kSinCoche,
                   "`player` has no Car2DController; the bar follows no drift points");
  }
  if (barra) barra->size = Vec2(contadorDerrape * kAnchoPorPunto, kAlto);
  left = 0;
  contadorDerrape2 = 0;
  if (pointsLeft) {
    pointsLeft->text = "0/100";
  } else {
    avisos_.Report(*this, kType, kSinEtiqueta, "no `pointsLeft` text; the points are not shown");
  }
}

void barraDerrape::Frame(float) {
  if (coche_) contadorDerrape = coche_->PuntosDrift();
  // A step a frame, not a rate: the bar fills in the same number of frames at any frame time.
  if (contadorDerrape2 < contadorDerrape) contadorDerrape2 += kPaso;
  if (barra) barra->size = Vec2(contadorDerrape2 * kAnchoPorPunto, kAlto);
  // Caps the label only; the bar's width goes on growing if the points pass 100.
  left = contadorDerrape2 > 100 ? 100 : contadorDerrape2;
  // Rounding makes the label read 100/100 from 99.5 on, two steps before the bar reaches 100.
  if (pointsLeft) pointsLeft->text = Etiqueta(left);
  // Repeated on each frame while the bar stays full, not just on the first.
  if (contadorDerrape2 >= 100 && coche_) coche_->superadaDerrape();
}

}  // namespace derrape
