#include "game/menu/BotonSprite.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/hud/UIComponent.h"

namespace derrape {

namespace {
enum Aviso : unsigned { kSinComponente, kSinSprite };
}  // namespace

void BotonSprite::Started() {
  uic = GetObject().Get<UIComponent>();
  sprite = GetObject().Get<Sprite>();
  if (!uic)
    avisos_.Report(*this, Tipo(), kSinComponente,
                   "no UIComponent on the object; the button sinks from where it is");
  if (!sprite)
    avisos_.Report(*this, Tipo(), kSinSprite, "no Sprite on the object; it cannot be pressed");
  Activo = true;
}

void BotonSprite::Frame(float) {
  if (!sprite || !sprite->visible) return;
  Vec2 topLeft, size;
  if (!CajaSprite(GetWorld(), *sprite, topLeft, size)) return;
  switch (pulsador_.Seguir(GetWorld().GetInput(), topLeft, size)) {
    case Pulsador::Paso::kEmpieza:
      Pulsado();
      break;
    case Pulsador::Paso::kTermina:
      Soltado();
      break;
    case Pulsador::Paso::kNada:
      break;
  }
}

Vec3 BotonSprite::Reposo() const {
  const Camera* camara = MainCamera(GetWorld());
  const Vec3 base = camara ? camara->GetTransform().Position() : Vec3(0, 0, 0);
  return base + (uic ? uic->posVisible : GetTransform().Position() - base);
}

void BotonSprite::Pulsado() {
  posOriginal = Reposo();
  if (uic) uic->mover = false;
  GetTransform().SetPosition(posOriginal + Vec3(distanciaPulsado, -distanciaPulsado, 0));
}

void BotonSprite::Soltado() {
  if (uic) uic->mover = true;
  posOriginal = Reposo();
  GetTransform().SetPosition(posOriginal);
  AlSoltar();
}

void BotonSprite::SetEnabled(bool pEnabled) {
  Activo = pEnabled;
  if (sprite) sprite->picture = pEnabled ? sprenabled : sprdisabled;
}

}  // namespace derrape
