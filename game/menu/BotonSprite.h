#pragma once
// What the sprite buttons share: a sprite object placed by its UIComponent that sinks right
// and down by `distanciaPulsado` while the pointer holds it and goes back when let go. A
// variant says what a release does besides (UIButton opens a menu screen).
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/OnceReport.h"
#include "game/menu/Pulsador.h"

namespace derrape {

class Sprite;
class UIComponent;

class BotonSprite : public Component {
 public:
  UIComponent* uic = nullptr;  // On this object.
  const Picture* sprdisabled = nullptr;
  const Picture* sprenabled = nullptr;
  Sprite* sprite = nullptr;   // On this object.
  Vec3 posOriginal{0, 0, 0};  // The rest position, in the world.
  float distanciaPulsado = 0.025f;
  int Estado = 0;  // The menu screen to open.
  int Accion = 0;  // 0: open `Estado` on release; anything else: no screen change.
  bool Activo = true;

  void Started() override;
  void Frame(float dt) override;

  void SetEnabled(bool pEnabled);
  void Pulsado();
  void Soltado();

 protected:
  // The fields after `uic` (and a variant's own ones), in their order.
  template <class T>
  static void DescribeBoton(TypeBuilder<T>& b) {
    b.Field("sprdisabled", static_cast<const Picture * T::*>(&BotonSprite::sprdisabled))
        .Field("sprenabled", static_cast<const Picture * T::*>(&BotonSprite::sprenabled))
        .Field("sprite", static_cast<Sprite * T::*>(&BotonSprite::sprite))
        .Field("posOriginal", static_cast<Vec3 T::*>(&BotonSprite::posOriginal))
        .Field("distanciaPulsado", static_cast<float T::*>(&BotonSprite::distanciaPulsado))
        .Field("Estado", static_cast<int T::*>(&BotonSprite::Estado))
        .Field("Accion", static_cast<int T::*>(&BotonSprite::Accion))
        .Field("Activo", static_cast<bool T::*>(&BotonSprite::Activo));
  }
  // What a release does after the button is back in place; nothing by default.
  virtual void AlSoltar() {}
  virtual const char* Tipo() const = 0;
  OnceReport avisos_;

 private:
  Vec3 Reposo() const;
  Pulsador pulsador_;
};

}  // namespace derrape
