#pragma once
// A follow camera that places itself by a camera type option of the game state: 0 top-down,
// 1 tilted by the offsets, 2 chase (turned with the car at the anchor `pos`, one camera tilted
// back), any other value leaves it where it is. Its members differ in the option they read,
// the camera the chase view tilts and by how much.
#include <string_view>

#include "engine/render/Camera.h"
#include "game/camera/TargetFollower.h"

namespace derrape {

class OptionFollower : public TargetFollower {
 public:
  Object* pos = nullptr;  // The chase anchor, a child of the car.

  // After everything moved this frame.
  void LateFrame(float dt) override;
  // The follow step, at once: the car calls it after changing the offsets.
  void Actualiza();

  template <class T>
  static void Describe(TypeBuilder<T>& b) {
    b.Field("target", &OptionFollower::target).Field("pos", &OptionFollower::pos);
    DescribeReading(b);
  }

 protected:
  // `type` names the component in the log; `opcion` is the game state's option it reads; the
  // chase view tilts Inclinada() by `inclinacion` degrees about its x axis, and says once
  // `sinInclinada` when there is none.
  OptionFollower(std::string_view type, int EstadoJuego::*opcion, float inclinacion,
                 std::string_view sinInclinada);
  virtual Camera* Inclinada() const = 0;

 private:
  std::string_view type_;
  int EstadoJuego::*opcion_;
  float inclinacion_;
  std::string_view sinInclinada_;
};

}  // namespace derrape
