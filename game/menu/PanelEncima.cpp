#include "game/menu/PanelEncima.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSelection.h"
#include "game/menu/MostrarOcultarObjeto.h"

namespace derrape {

namespace {
constexpr const char* kType = "PanelEncima";
enum Aviso : unsigned { kSinPanel, kSinBoton, kSinSeleccion };
}  // namespace

void PanelEncima::Describe(TypeBuilder<PanelEncima>& b) {
  b.Field("panel", &PanelEncima::panel)
      .Field("boton", &PanelEncima::boton)
      .ReadOnly("seleccion", &PanelEncima::seleccion_)
      .ReadOnly("abierto", &PanelEncima::abierto_);
}

void PanelEncima::Started() {
  if (!panel || !panel->Get<Button>())
    avisos_.Report(*this, kType, kSinPanel, "panel is not set or has no Button; nothing is kept");
  if (!boton)
    avisos_.Report(*this, kType, kSinBoton,
                   "boton is not set; the selection is not put back when the panel goes");
  for (const auto& raiz : GetWorld().Roots()) {
    if ((seleccion_ = raiz->GetInChildren<UiSelection>())) break;
  }
  if (!seleccion_)
    avisos_.Report(*this, kType, kSinSeleccion,
                   "no UiSelection in the scene; the selection is left alone");
  abierto_ = Abierto();
}

bool PanelEncima::Abierto() const {
  // Shown, and on the screen shown (the menu makes the buttons of the other screens inert).
  const Button* b = panel && panel->ActiveInHierarchy() ? panel->Get<Button>() : nullptr;
  return b && b->interactable;
}

bool PanelEncima::Cerrar() {
  if (!Abierto()) return false;
  if (auto* b = panel->Get<Button>()) b->Click();
  return true;
}

void PanelEncima::Frame(float) {
  // Its screen left while it was shown (the pointer reaches the buttons beside it): it goes
  // too, so the screen opens again without it.
  if (abierto_ && !Abierto() && panel && panel->ActiveInHierarchy()) {
    for (MostrarOcultarObjeto* m : panel->GetAll<MostrarOcultarObjeto>()) m->ocultar(m->objeto);
  }
  const bool abierto = Abierto();
  if (seleccion_ && abierto) {
    // Shown: the selection stays on the panel, so Return or A closes it.
    if (seleccion_->Selected() != panel) seleccion_->Select(panel);
  } else if (seleccion_ && abierto_ && boton) {
    // Just gone: back to the button that opened it, unless the player went elsewhere.
    Object* ahora = seleccion_->Selected();
    if (!ahora || ahora == panel || !ahora->ActiveInHierarchy()) seleccion_->Select(boton);
  }
  abierto_ = abierto;
}

}  // namespace derrape
