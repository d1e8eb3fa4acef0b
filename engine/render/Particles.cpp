#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/FieldChecks.h"
#include "engine/core/Object.h"

namespace derrape {

namespace {

// FNV-1a: the same seed for the same path on every platform, unlike std::hash.
std::uint64_t PathHash(const std::string& path) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : path) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// splitmix64: small, fast and fully determined by its state.
std::uint64_t NextRandom(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Particles::Prepare() {
  if (!seeded_) {
    // Read once, on the first Prepare, so a later change of seed has no effect. The cast through
    // 32 bits stops a negative seed from being sign-extended: -1 becomes 4294967295.
    random_ = seed != 0 ? static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed))
                        : PathHash(GetObject().Path());
    seeded_ = true;
  }
  // Grows only when maxParticles was raised, never in a steady run.
  const auto cap = static_cast<std::size_t>(std::max(0, maxParticles));
  if (particles_.capacity() < cap) particles_.reserve(cap);
  // A lowered maxParticles cuts the newest particles, which sit at the end.
  if (particles_.size() > cap) particles_.resize(cap);
}

float Particles::Random() {
  // 24 bits: every value exactly representable as a float in [0, 1).
  return static_cast<float>(NextRandom(random_) >> 40) * (1.0f / 16777216.0f);
}

void Particles::Emit(int count) {
  SetIdle(false);
  Prepare();
  const auto cap = static_cast<std::size_t>(std::max(0, maxParticles));
  const Vec3 origin = GetTransform().Position();
  constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
  for (int i = 0; i < count && particles_.size() < cap; ++i) {
    const float r = radius * std::sqrt(Random());
    const float at = kTurn * Random();
    const float heading = kTurn * Random();
    Particle p;
    p.position = origin + Vec3(r * std::cos(at), r * std::sin(at), 0);
    p.velocity = Vec3(std::cos(heading), std::sin(heading), 0) * startSpeed;
    p.lifetime = startLifetime;
    particles_.push_back(p);
  }
}

void Particles::Started() {
  Prepare();
  if (playOnStart) Play();
}

void Particles::LateFrame(float dt) {
  // Nothing alive and nothing to emit: it rests until Play or a burst wakes it.
  if (!playing_ && particles_.empty()) {
    pending_ = 0;
    SetIdle(true);
    return;
  }
  Prepare();
  for (Particle& p : particles_) {
    p.age += dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) {
    pending_ = 0;
    return;
  }
  pending_ += std::max(0.0f, emissionRate) * dt;
  const float whole = std::floor(pending_);
  pending_ -= whole;
  // What does not fit under maxParticles is dropped, not owed.
  Emit(static_cast<int>(std::min(whole, static_cast<float>(std::max(0, maxParticles)))));
  played_ += dt;
  if (duration > 0 && played_ >= duration) playing_ = false;
}

void Particles::Describe(TypeBuilder<Particles>& b) {
  CheckedField(b, "startSize", &Particles::startSize, AtLeast(0.0f));
  CheckedField(b, "emissionRate", &Particles::emissionRate, AtLeast(0.0f));
  CheckedField(b, "maxParticles", &Particles::maxParticles, AtLeast(0));
  CheckedField(b, "startLifetime", &Particles::startLifetime, AtLeast(0.0f));
  b.Field("startSpeed", &Particles::startSpeed).Field("startColor", &Particles::startColor);
  CheckedField(b, "radius", &Particles::radius, AtLeast(0.0f));
  b.Field("layer", &Particles::layer)
      .Field("order", &Particles::order)
      .Field("playOnStart", &Particles::playOnStart)
      .Field("seed", &Particles::seed);
  CheckedField(b, "duration", &Particles::duration, AtLeast(0.0f));
  b.ReadOnly("playing", &Particles::playing_)
      .Property<int>(
          "aliveCount", [](const Particles& p) { return p.AliveCount(); }, nullptr);
}

}  // namespace derrape
