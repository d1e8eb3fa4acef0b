#include "game/hud/UIComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace derrape {

namespace {
constexpr float kLlegada = 0.1f;  // Closer than this to the target counts as arrived.
constexpr float kPeriodo = 100;   // Blink clock units per cycle; drawn in the first half.
}  // namespace

void UIComponent::Describe(TypeBuilder<UIComponent>& b) {
  b.Field("posNoVisible", &UIComponent::posNoVisible)
      .Field("posVisible", &UIComponent::posVisible)
      .Field("visible", &UIComponent::visible)
      .Field("animar", &UIComponent::animar)
      .Field("speed", &UIComponent::speed)
      .Field("parpadea", &UIComponent::parpadea)
      .Field("VelocidadParpadeo", &UIComponent::VelocidadParpadeo)
      .Field("sprite", &UIComponent::sprite)
      .Field("mover", &UIComponent::mover)
      .Field("tiempoInicio", &UIComponent::tiempoInicio);
}

void UIComponent::Started() {
  VelocidadParpadeo = 100;
  sprite = GetObject().Get<Sprite>();
  mover = true;
  camara_ = MainCamera(GetWorld());
}

void UIComponent::Frame(float dt) {
  // The camera may come later than this screen: look again only while there is none.
  if (!camara_) camara_ = MainCamera(GetWorld());
  const Vec3 base = camara_ ? camara_->GetTransform().Position() : Vec3(0, 0, 0);
  const Vec3 destino = base + (visible ? posVisible : posNoVisible);
  Transform& t = GetTransform();
  if (mover) {
    if (!animar) {
      t.SetPosition(destino);
    } else {
      const float k = std::clamp(dt * speed, 0.0f, 1.0f);
      const Vec3 p = t.Position();
      t.SetPosition(p + (destino - p) * k);
    }
  }
  if (!sprite) return;
  if (parpadea && glm::length(t.Position() - destino) < kLlegada) {
    tiempoInicio += dt * VelocidadParpadeo;
    sprite->visible = std::fmod(tiempoInicio, kPeriodo) < kPeriodo / 2;
  } else {
    sprite->visible = true;
  }
}

void UIComponent::CambiarVisibilidad(bool pVisible) { visible = pVisible; }

}  // namespace derrape
