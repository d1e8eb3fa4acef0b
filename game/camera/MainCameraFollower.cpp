/*
 * Supplies the main camera as the one the chase view tilts, looked up once in Started and handed
 * over through Inclinada().
 */
#include "game/camera/MainCameraFollower.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace derrape {

MainCameraFollower::MainCameraFollower(std::string_view type, int EstadoJuego::*opcion,
                                       float inclinacion)
    : OptionFollower(type, opcion, inclinacion, "no main camera to tilt; the chase view is flat") {}

void MainCameraFollower::Started() {
  // An override of Started must keep this call.
  OptionFollower::Started();
  principal_ = MainCamera(GetWorld());
}

}  // namespace derrape
