#pragma once
// The steps the follow cameras share exactly. Each camera class decides which option it reads,
// which camera its chase view tilts and by how much; these place the camera.
#include <string_view>

#include "engine/core/Math.h"

namespace derrape {

class Camera;
class Component;
class Object;
class TargetFollower;
class OnceReport;
class Transform;

// Straight above the car, world-aligned: (posX, posY + 1, -20).
inline constexpr float kAlturaCenital = -20;
// The camera's height in CameraFollow2's fixed top-down view.
inline constexpr float kAlturaCenital2 = -10;

// posX and posY become the target's world x and y.
void ReadTarget(const Object& target, float& posX, float& posY);

// The chase view: the camera turns so its up axis is the target's, stands at the anchor `pos`
// (left where it is when there is none), and then `inclinada` is tilted by `grados` about its
// own x axis. The turn is set afresh each time, so the tilt never accumulates.
void ChaseStep(Transform& camara, const Object& target, const Object* pos, Transform* inclinada,
               float grados);

// The follow step of a camera option `tipo`: 0 top-down, 1 tilted by `desp`, 2 chase; any other
// value leaves the camera where it is. Nothing happens without a target.
void FollowStep(int tipo, Transform& camara, const Object* target, const Object* pos, float& posX,
                float& posY, Vec3 desp, Transform* inclinada, float grados);

// The checks the option-reading cameras share before their follow step: false, reported once,
// without a game state or a target; in the chase view (`tipo` 2) it says once what the view
// will lack (`inclinada` false: `sinInclinada` is the message).
bool FollowCanRun(OnceReport& avisos, const Component& c, std::string_view type, bool estado,
                  const Object* target, int tipo, const Object* pos, bool inclinada,
                  std::string_view sinInclinada);

// Selecting a camera type on a car's camera: 0 top-down (rotation reset, orthographic), 1
// tilted (perspective, turned -50 degrees about its own x axis, the follower's offsets -4 and
// -3), 2 chase (perspective); any other value changes nothing. False when the tilted view
// found no follower to set (the camera is still tilted).
bool SeleccionarTipoCamara(Camera& camara, TargetFollower* seguidor, int tipo);

}  // namespace derrape
