/*
 * Colours the object's UiText by what Bloqueado answers, at the start and on each frame.
 */
#include "game/menu/BloqueadoTexto.h"

#include "engine/ui/UiText.h"

namespace derrape {

namespace {
constexpr const char* kType = "BloqueadoTexto";
constexpr Color kGris{0.5f, 0.5f, 0.5f, 1};
constexpr Color kNegro{0, 0, 0, 1};
}  // namespace

void BloqueadoTexto::Started() {
  if (Encontrar(kType)) Pintar(kType);
}

void BloqueadoTexto::Frame(float) { Pintar(kType); }

// The derived class Bloqueado calls this with its own name as `type`.
void BloqueadoTexto::Pintar(const char* type) {
  if (UiText* texto = GetObject().Get<UiText>()) texto->color = Bloqueado(type) ? kGris : kNegro;
}

}  // namespace derrape
