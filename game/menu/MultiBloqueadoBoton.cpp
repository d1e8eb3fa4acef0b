/*
 * Repaints a match button's label from the stored result on every frame, so a result that changes
 * while the menu is open shows by itself.
 */
#include "game/menu/MultiBloqueadoBoton.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/UiText.h"

namespace derrape {

namespace {
constexpr const char* kType = "MultiBloqueadoBoton";
constexpr Color kGris{0.5f, 0.5f, 0.5f, 1};
constexpr Color kNegro{0, 0, 0, 1};
}  // namespace

void MultiBloqueadoBoton::Started() {
  if (!Encontrar(kType)) return;
  // Set only once the game state is found, so the null check in Pintar also keeps Resultado from
  // reading a missing `estado`.
  texto_ = GetObject().GetInChildren<UiText>();
  Pintar(false);  // At the start an undecided match keeps the scene's colour.
}

void MultiBloqueadoBoton::Frame(float) { Pintar(true); }

int MultiBloqueadoBoton::Resultado() const {
  if (nivel < 1 || static_cast<std::size_t>(nivel) > estado->DosPlayers.size()) return 0;
  return estado->DosPlayers[static_cast<std::size_t>(nivel - 1)];
}

void MultiBloqueadoBoton::Pintar(bool colorNumero) {
  if (!texto_) return;
  const int r = Resultado();
  if (r == 1 || r == 2) {
    texto_->text = r == 1 ? "P1" : "P2";
    texto_->color = kGris;
    return;
  }
  texto_->text = std::to_string(nivel);
  // Restores the colour if a result painted grey becomes undecided again.
  if (colorNumero) texto_->color = kNegro;
}

}  // namespace derrape
