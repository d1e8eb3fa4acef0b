#include "game/menu/Pulsador.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Sprite.h"

namespace derrape {

Pulsador::Paso Pulsador::Seguir(const Input& in, Vec2 topLeft, Vec2 size) {
  auto dentro = [&](Vec2 p) {
    return p.x >= topLeft.x && p.y >= topLeft.y && p.x < topLeft.x + size.x &&
           p.y < topLeft.y + size.y;
  };
  if (apretado_) {
    bool suelta = false;
    if (dedo_ < 0) {
      suelta = !in.MouseButton(0);
    } else {
      suelta = true;
      for (const TouchPoint& t : in.Touches()) {
        if (t.id == dedo_) suelta = t.phase == TouchPhase::kEnded;
      }
    }
    if (!suelta) return Paso::kNada;
    apretado_ = false;
    return Paso::kTermina;
  }
  if (in.MouseButtonDown(0) && dentro(in.MousePosition())) {
    apretado_ = true;
    dedo_ = -1;
    return Paso::kEmpieza;
  }
  for (const TouchPoint& t : in.Touches()) {
    if (t.phase == TouchPhase::kBegan && dentro(t.position)) {
      apretado_ = true;
      dedo_ = t.id;
      return Paso::kEmpieza;
    }
  }
  return Paso::kNada;
}

bool CajaSprite(World& world, const Sprite& sprite, Vec2& topLeft, Vec2& size) {
  const Camera* camara = MainCamera(world);
  if (!camara) return false;
  const AppState& app = world.App();
  const CameraView view(
      *camara, Vec2(static_cast<float>(app.ScreenWidth()), static_cast<float>(app.ScreenHeight())));
  if (view.Empty()) return false;
  const Transform& t = sprite.GetObject().GetTransform();
  const Vec3 escala = t.LossyScale();
  const Vec2 medio = sprite.DrawSize() * Vec2(std::abs(escala.x), std::abs(escala.y)) * 0.5f;
  const Vec3 centro = t.Position();
  const Vec2 a = view.WorldToWindow(centro + Vec3(-medio.x, medio.y, 0));
  const Vec2 b = view.WorldToWindow(centro + Vec3(medio.x, -medio.y, 0));
  topLeft = Vec2(std::min(a.x, b.x), std::min(a.y, b.y));
  size = Vec2(std::abs(b.x - a.x), std::abs(b.y - a.y));
  return size.x > 0 && size.y > 0;
}

}  // namespace derrape
