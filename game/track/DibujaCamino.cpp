/*
 * Rebuilds the waypoint list from the object tree at start and in each frame, then draws one
 * circle per waypoint while both the overlay and dibuja are on.
 */
#include "game/track/DibujaCamino.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/DebugShapes.h"
#include "game/track/WayPoint.h"

namespace derrape {

void DibujaCamino::Started() {
  formas_ = GetObject().Get<DebugShapes>();
  if (!formas_) formas_ = &GetObject().Add<DebugShapes>();
  Recoger();
}

void DibujaCamino::Recoger() {
  path.clear();
  // Juntar looks only at each object's own flag, so inactive ancestors of this object have to be
  // ruled out here.
  if (GetObject().ActiveInHierarchy()) Juntar(GetObject());
}

// Depth first in sibling order, active objects only, as the cars collect their path.
void DibujaCamino::Juntar(const Object& o) {
  // An inactive object cuts off its whole subtree.
  if (!o.ActiveSelf()) return;
  for (const auto& c : o.Components()) {
    auto* wp = dynamic_cast<WayPoint*>(c.get());
    if (wp && Recoge(*wp)) path.push_back(wp);
  }
  for (const auto& hijo : o.Children()) Juntar(*hijo);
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
