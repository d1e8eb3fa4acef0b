/*
 * Places a follow camera by camaraTipo, with the main camera as the one its chase view tilts.
 * Started does the lookups, and Actualiza then runs check and step in that order from LateFrame.
 * Without a game state or target the camera stays where it is.
 */
#include "game/camera/CameraFollow2P.h"

#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/camera/FollowSteps.h"
#include "game/state/EstadoJuego.h"

namespace derrape {

namespace {
constexpr const char* kType = "CameraFollow2P";
}  // namespace

void CameraFollow2P::Describe(TypeBuilder<CameraFollow2P>& b) {
  b.Field("target", &CameraFollow2P::target)
      .Field("pos", &CameraFollow2P::pos)
      .Field("posX", &CameraFollow2P::posX)
      .Field("posY", &CameraFollow2P::posY)
      .Field("estadoJuego", &CameraFollow2P::estadoJuego)
      .Field("despX", &CameraFollow2P::despX)
      .Field("despY", &CameraFollow2P::despY)
      .Field("despZ", &CameraFollow2P::despZ)
      .ReadOnly("principal", &CameraFollow2P::principal_);
}

void CameraFollow2P::Started() {
  if (Object* o = GetWorld().Find("EstadoJuego")) estadoJuego = o->Get<EstadoJuego>();
  principal_ = MainCamera(GetWorld());
}

void CameraFollow2P::LateFrame(float) { Actualiza(); }

void CameraFollow2P::Actualiza() {
  // The option is shared game state, so this camera changes view together with others that read
  // camaraTipo.
  const int tipo = estadoJuego ? estadoJuego->camaraTipo : 0;
  // The main camera counts only for tipo 2; types 0 and 1 run without it and without a warning.
  if (!FollowCanRun(avisos_, *this, kType, estadoJuego != nullptr, target, tipo, pos,
                    principal_ != nullptr, "no main camera to tilt; the chase view is flat")) {
    return;
  }
  // posX and posY go in by reference: types 0 and 1 refresh them, while type 2 leaves the last
  // values standing.
  FollowStep(tipo, GetTransform(), target, pos, posX, posY, Vec3(despX, despY, despZ),
             principal_ ? &principal_->GetTransform() : nullptr, kInclinacion);
}

}  // namespace derrape
