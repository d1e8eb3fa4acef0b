/*
 * Counts the 1s and 2s in the match results and writes them as the score. The state object is
 * looked up again for each count; when there is none, the last text and totals stay.
 */
#include "game/menu/multiprogreso.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

void multiprogreso::Describe(TypeBuilder<multiprogreso>& b) {
  b.Field("estadoJuego", &multiprogreso::estadoJuego)
      .Field("totalp1", &multiprogreso::totalp1)
      .Field("totalp2", &multiprogreso::totalp2);
}

void multiprogreso::Started() { Contar(); }
void multiprogreso::Frame(float) { Contar(); }

void multiprogreso::Contar() {
  Object* o = GetWorld().Find("EstadoJuego");
  estadoJuego = o ? o->Get<EstadoJuego>() : nullptr;
  if (!estadoJuego) return;
  const auto& r = estadoJuego->DosPlayers;
  const int p1 = static_cast<int>(std::count(r.begin(), r.end(), 1));
  const int p2 = static_cast<int>(std::count(r.begin(), r.end(), 2));
  UiText* texto = GetObject().Get<UiText>();
  // An empty text is filled even at 0 to 0, which equals the starting totals and would not count
  // as a change.
  if (texto && (p1 != totalp1 || p2 != totalp2 || texto->text.empty()))
    texto->text = "PLAYER1 " + std::to_string(p1) + " PLAYER2 " + std::to_string(p2);
  totalp1 = p1;
  totalp2 = p2;
}

}  // namespace derrape
