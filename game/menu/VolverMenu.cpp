#include "game/menu/VolverMenu.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/menu/PanelEncima.h"
#include "game/menu/PantallaControles.h"
#include "game/menu/UIManager.h"

namespace derrape {

namespace {
constexpr const char* kType = "VolverMenu";
enum Aviso : unsigned { kSinManager };
}  // namespace

void VolverMenu::Describe(TypeBuilder<VolverMenu>& b) {
  b.Field("atras", &VolverMenu::atras)
      .ReadOnly("manager", &VolverMenu::manager_)
      .ReadOnly("controles", &VolverMenu::controles_)
      .ReadOnly("panel", &VolverMenu::panel_);
}

void VolverMenu::Started() {
  manager_ = GetObject().Get<UIManager>();
  if (!manager_)
    avisos_.Report(*this, kType, kSinManager,
                   "no UIManager on the object; the back key is ignored");
  for (const auto& raiz : GetWorld().Roots()) {
    if ((controles_ = raiz->GetInChildren<PantallaControles>())) break;
  }
  for (const auto& raiz : GetWorld().Roots()) {
    if ((panel_ = raiz->GetInChildren<PanelEncima>())) break;
  }
}

bool VolverMenu::Pulsada() const {
  const Input& in = GetWorld().GetInput();
  // "Cancel" is Escape, Backspace and the pads' B; a phone's back key and the pad's Back too.
  return in.ButtonDown("Cancel") || in.KeyDown("AcBack") || in.PadButtonDown(0, "Back");
}

void VolverMenu::Frame(float) {
  if (!manager_ || manager_->Saliendo() || !Pulsada()) return;
  if (controles_ && controles_->TomaLasTeclas()) return;
  if (panel_ && panel_->Cerrar()) return;
  const int actual = manager_->estadoActual;
  const int destino = actual >= 0 && static_cast<std::size_t>(actual) < atras.size()
                          ? atras[static_cast<std::size_t>(actual)]
                          : 0;
  if (destino < 0) {
    manager_->SalirJuego();
  } else {
    manager_->CambiaEstado(destino);
  }
}

}  // namespace derrape
