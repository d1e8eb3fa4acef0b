#include <gtest/gtest.h>

#include "engine/render/Particles.h"
#include "engine/setup/EngineWorld.h"

using namespace derrape;

namespace {

// Frames of an eighth of a second: exact in binary, so ages hit lifetimes exactly.
constexpr float kFrame = 0.125f;

struct Emitter {
  EngineWorld world;
  Particles* particles = nullptr;
  explicit Emitter(float rate, int max, float lifetime) {
    Object& o = world.CreateObject("Humo");
    particles = &o.Add<Particles>();
    particles->emissionRate = rate;
    particles->maxParticles = max;
    particles->startLifetime = lifetime;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kFrame);
  }
};

}  // namespace

TEST(Particles, AliveCountRisesWithTheRateUntilLifetimeBalancesIt) {
  Emitter e(8, 100, 1.0f);  // One particle a frame, each living eight frames.
  for (int frame = 1; frame <= 12; ++frame) {
    e.Run(1);
    EXPECT_EQ(e.particles->AliveCount(), std::min(frame, 8)) << "frame " << frame;
  }
  EXPECT_TRUE(e.particles->IsPlaying());
}

TEST(Particles, CapsAtMaxParticlesThenDrainsOverTheLifetimeAfterStop) {
  Emitter e(80, 20, 1.0f);  // Ten a frame against a cap of twenty.
  e.Run(1);
  EXPECT_EQ(e.particles->AliveCount(), 10);
  // Held at the cap; the first two batches die at frames 9 and 10 and are replaced at once.
  for (int frame = 2; frame <= 10; ++frame) {
    e.Run(1);
    EXPECT_EQ(e.particles->AliveCount(), 20) << "frame " << frame;
  }

  e.particles->Stop();
  EXPECT_FALSE(e.particles->IsPlaying());
  int last = e.particles->AliveCount();
  for (int frame = 1; frame < 8; ++frame) {
    e.Run(1);
    EXPECT_LE(e.particles->AliveCount(), last);
    EXPECT_GT(e.particles->AliveCount(), 0) << "the newest must outlive " << frame << " frames";
    last = e.particles->AliveCount();
  }
  e.Run(1);  // A full lifetime since the last emission.
  EXPECT_EQ(e.particles->AliveCount(), 0);
}

TEST(Particles, DoNotEmitBeforePlayWhenPlayOnStartIsOff) {
  EngineWorld world;
  auto& p = world.CreateObject("Chispas").Add<Particles>();
  p.playOnStart = false;
  p.emissionRate = 80;
  world.RunFrame(kFrame);
  EXPECT_EQ(p.AliveCount(), 0);
  p.Emit(3);  // A burst works while stopped.
  EXPECT_EQ(p.AliveCount(), 3);
  p.Play();
  world.RunFrame(kFrame);
  EXPECT_EQ(p.AliveCount(), 13);
}

TEST(Particles, StorageIsReservedOnceAndNeverReallocatedInASteadyRun) {
  Emitter e(400, 30, 0.5f);
  e.Run(2);
  const Particle* storage = e.particles->Alive().data();
  e.Run(40);
  EXPECT_EQ(e.particles->AliveCount(), 30);
  EXPECT_EQ(e.particles->Alive().data(), storage);
}

TEST(Particles, SpreadIsDeterministicPerSeedAndStaysWithinTheRadius) {
  auto positions = [](int seed, const char* name) {
    EngineWorld world;
    Object& o = world.CreateObject(name);
    o.GetTransform().SetPosition(Vec3(3, -2, 0));
    auto& p = o.Add<Particles>();
    p.seed = seed;
    p.radius = 2.0f;
    p.startSpeed = 0.0f;
    p.emissionRate = 0;
    world.RunFrame(kFrame);
    p.Emit(16);
    std::vector<Vec3> out;
    for (const Particle& q : p.Alive()) out.push_back(q.position);
    return out;
  };
  const auto a = positions(7, "Humo");
  EXPECT_EQ(a, positions(7, "Otro"));  // The seed decides, not the name.
  EXPECT_NE(a, positions(8, "Humo"));
  EXPECT_EQ(positions(0, "Humo"), positions(0, "Humo"));  // Seeded from the path.
  EXPECT_NE(positions(0, "Humo"), positions(0, "Otro"));
  for (const Vec3& q : a) {
    EXPECT_LE(glm::length(q - Vec3(3, -2, 0)), 2.0f + 1e-5f);
    EXPECT_EQ(q.z, 0.0f);
  }
  // Not all in one spot: the spread is there.
  EXPECT_NE(a.front(), a.back());
}

TEST(Particles, ADurationEndsEachPlayAfterThatManySecondsAndPlayStartsItAgain) {
  Emitter e(8, 100, 10.0f);  // One particle a frame, none dying during the test.
  e.particles->duration = 0.5f;
  e.Run(3);
  EXPECT_TRUE(e.particles->IsPlaying());
  e.Run(1);  // The fourth frame reaches half a second and still emits.
  EXPECT_FALSE(e.particles->IsPlaying());
  EXPECT_EQ(e.particles->AliveCount(), 4);
  e.Run(4);
  EXPECT_EQ(e.particles->AliveCount(), 4);

  e.Run(1);
  e.particles->Play();  // A new play runs its own full duration.
  e.Run(4);
  EXPECT_EQ(e.particles->AliveCount(), 8);
  EXPECT_FALSE(e.particles->IsPlaying());
}

// An emitter with nothing alive and nothing to emit rests out of the frame; a burst or a play
// wakes it, and its particles age and die as if it had never rested.
TEST(Particles, ARestingEmitterWakesForABurstOrAPlay) {
  Emitter e(8, 100, 0.25f);  // Two frames of life.
  e.particles->playOnStart = false;
  e.Run(1);
  EXPECT_TRUE(e.particles->Idle());
  e.particles->Emit(3);
  EXPECT_FALSE(e.particles->Idle());
  e.Run(1);
  EXPECT_EQ(e.particles->AliveCount(), 3);
  e.Run(1);
  EXPECT_EQ(e.particles->AliveCount(), 0);
  e.Run(1);
  EXPECT_TRUE(e.particles->Idle());
  e.particles->Play();
  e.Run(1);
  EXPECT_EQ(e.particles->AliveCount(), 1);
}
