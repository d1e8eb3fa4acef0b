#pragma once
// A particle emitter (smoke, dust, sparks). The simulation runs headless so game logic can be
// tested; the renderer draws the live particles. Nothing allocates per frame: the storage is
// reserved from maxParticles.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace derrape {

template <class T>
class TypeBuilder;

struct Particle {
  Vec3 position{0, 0, 0};  // World units.
  Vec3 velocity{0, 0, 0};  // World units per second, in the track plane.
  float age = 0;           // Seconds since emitted.
  float lifetime = 0;      // Seconds it lives; fixed when emitted.
};

class Particles : public Component {
 public:
  float startSize = 0.2f;   // World units.
  float emissionRate = 10;  // Particles per second while playing.
  int maxParticles = 100;   // Alive at once; emission beyond it is dropped.
  float startLifetime = 1;  // Seconds.
  float startSpeed = 1;     // World units per second, in a random direction of the plane.
  Color startColor;
  float radius = 0;  // Particles start within this distance of the object.
  std::string layer = "Default";
  int order = 0;
  bool playOnStart = true;
  int seed = 0;  // Of the random spread; 0 takes a hash of the object's path.
  // Seconds of emission after each Play() (a splash, a puff of dust); 0: until Stop().
  float duration = 0;

  void Play() {
    playing_ = true;
    played_ = 0;
    SetIdle(false);
  }
  // Stops emitting; the particles alive live out their lifetime.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  // Emits `count` particles at once (a burst), playing or not, up to maxParticles.
  void Emit(int count);
  // Removes every live particle.
  void Clear() { particles_.clear(); }

  int AliveCount() const { return static_cast<int>(particles_.size()); }
  std::span<const Particle> Alive() const { return particles_; }

  void Started() override;
  void LateFrame(float dt) override;

  static void Describe(TypeBuilder<Particles>& b);

 private:
  void Prepare();
  float Random();

  bool playing_ = false;
  float played_ = 0;  // Seconds emitted since the last Play(), against duration.
  bool seeded_ = false;
  float pending_ = 0;  // Fraction of a particle owed by the rate, carried to the next frame.
  std::uint64_t random_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace derrape
