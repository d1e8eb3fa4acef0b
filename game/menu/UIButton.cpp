#include "game/menu/UIButton.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/hud/UIComponent.h"
#include "game/menu/UIManager.h"

namespace derrape {

namespace {
enum Aviso : unsigned { kSinManager = 8 };
}  // namespace

void UIButton::Describe(TypeBuilder<UIButton>& b) {
  b.Field("uic", static_cast<UIComponent * UIButton::*>(&BotonSprite::uic))
      .Field("uim", &UIButton::uim);
  DescribeBoton(b);
}

void UIButtonCarrera::Describe(TypeBuilder<UIButtonCarrera>& b) {
  b.Field("uic", static_cast<UIComponent * UIButtonCarrera::*>(&BotonSprite::uic));
  DescribeBoton(b);
}

void UIButton::Started() {
  BotonSprite::Started();
  Camera* camara = MainCamera(GetWorld());
  uim = camara ? camara->GetObject().Get<UIManager>() : nullptr;
  if (!uim)
    avisos_.Report(*this, Tipo(), kSinManager,
                   "no UIManager on the main camera; a release opens no screen");
}

void UIButton::AlSoltar() {
  if (Activo && Accion == 0 && uim) uim->CambiaEstado(Estado);
}

}  // namespace derrape
