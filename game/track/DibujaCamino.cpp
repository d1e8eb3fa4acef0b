#include "game/track/DibujaCamino.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/DebugShapes.h"
#include "game/track/WayPoint.h"

namespace derrape {

namespace {

// Depth first in sibling order, active objects only, as the cars collect their path.
void Juntar(const Object& o, std::vector<WayPoint*>& out) {
  if (!o.ActiveSelf()) return;
  for (const auto& c : o.Components()) {
    if (auto* wp = dynamic_cast<WayPoint*>(c.get())) out.push_back(wp);
  }
  for (const auto& hijo : o.Children()) Juntar(*hijo, out);
}

}  // namespace

void DibujaCamino::Describe(TypeBuilder<DibujaCamino>& b) {
  b.Field("dibuja", &DibujaCamino::dibuja).ReadOnly("path", &DibujaCamino::path);
}

void DibujaCamino::Started() {
  formas_ = GetObject().Get<DebugShapes>();
  if (!formas_) formas_ = &GetObject().Add<DebugShapes>();
  Recoger();
}

void DibujaCamino::Recoger() {
  path.clear();
  if (GetObject().ActiveInHierarchy()) Juntar(GetObject(), path);
}

void DibujaCamino::Frame(float /*dt*/) {
  Recoger();
  if (GetWorld().GetInput().KeyDown(kTecla)) overlay_ = !overlay_;
  if (!overlay_ || !dibuja) return;
  for (const WayPoint* wp : path) {
    const Vec3 p = wp->GetTransform().Position();
    formas_->Circle(Vec2(p.x, p.y), wp->distancia, kWhite);
  }
}

}  // namespace derrape
