/*
 * Turns a walking figure into a run-over one when something enters its trigger. Started finds the
 * parts and silences the blood effect; TriggerEnter then slows the visitor's body, plays the blood
 * and, the first time only, swaps the picture, hides the shadow and stops the walk. TriggerLeave
 * changes only the drag.
 */
#include "game/opponents/Sangre.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "game/opponents/TargetWalker.h"
#include "game/track/SurfaceDrag.h"

namespace derrape {

namespace {
constexpr const char* kType = "Sangre";
enum Aviso : unsigned { kSinEfecto, kSinSprite, kSinDibujo, kSinSombra, kSinWalker };
}  // namespace

void Sangre::Describe(TypeBuilder<Sangre>& b) {
  b.Field("sangre", &Sangre::sangre)
      .Field("sprite", &Sangre::sprite)
      .Field("spr", &Sangre::spr)
      .Field("sombra", &Sangre::sombra)
      .Field("walker", &Sangre::walker)
      .ReadOnly("atropellado", &Sangre::atropellado_);
}

// The lookups here overwrite whatever the scene stored in these fields, even with null.
void Sangre::Started() {
  Object& o = GetObject();
  sangre = o.GetInChildren<Particles>();
  // The shadow is found by position alone, so it must stay the figure's first child.
  sombra = o.Child(0);
  spr = o.Get<Sprite>();
  walker = o.Get<TargetWalker>();
  sprite = GetWorld().GetResources().FindPicture(kSprite);
  if (sangre) {
    // The effect may start after this: it must not bleed before the hit either.
    sangre->playOnStart = false;
    sangre->Stop();
  } else {
    avisos_.Report(*this, kType, kSinEfecto, "no Particles on the figure or below; no blood");
  }
  if (!sprite)
    avisos_.Report(*this, kType, kSinSprite, "no picture \"Sangre5\"; the figure keeps its own");
  if (!spr) avisos_.Report(*this, kType, kSinDibujo, "no Sprite on the figure");
  if (!sombra) avisos_.Report(*this, kType, kSinSombra, "no child (the shadow) to hide");
  if (!walker) avisos_.Report(*this, kType, kSinWalker, "no TargetWalker; nothing to stop");
}

void Sangre::TriggerEnter(Object& other) {
  if (Body* rb = CuerpoDe(other)) rb->SetLinearDrag(kDragEncima);
  if (sangre) sangre->Play();
  if (atropellado_) return;  // Hit once for good: the picture, shadow and walk stay as they are.
  atropellado_ = true;
  if (spr && sprite) spr->picture = sprite;
  if (sombra) sombra->SetActive(false);
  if (walker) walker->m_running = false;
}

void Sangre::TriggerLeave(Object& other) {
  // Sets a fixed value, not the drag the body had before it entered.
  if (Body* rb = CuerpoDe(other)) rb->SetLinearDrag(kDragFuera);
}

}  // namespace derrape
