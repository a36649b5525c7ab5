#include <gtest/gtest.h>

#include "platform/Random.h"
#include "platform/World.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderScene.h"

namespace engine {
namespace {

class ParticleEffectTest : public testing::Test {
 protected:
  ParticleEffect& MakeEffect() {
    return world.CreateGameObject("Drips").AddComponent<ParticleEffect>();
  }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }

  static constexpr float kFrame = 0.05f;
  World world;
};

TEST_F(ParticleEffectTest, BurstsLoopAndDieOnTime) {
  ParticleEffect& effect = MakeEffect();
  effect.settings.looping = true;
  effect.settings.duration = 0.5f;
  effect.settings.burstCount = 5;
  effect.settings.startLifetime = {0.75f, 0.75f};
  effect.Play();
  EXPECT_EQ(effect.ParticleCount(), 5u);  // the first burst comes with Play

  // Bursts at 0, 0.5, 1.0 s; each lives 0.75 s. Sampled away from the edges.
  struct Sample {
    int frame;
    size_t count;
  };
  int frame = 0;
  for (Sample s : {Sample{12, 10}, Sample{16, 5}, Sample{22, 10}, Sample{26, 5}}) {
    StepFrames(s.frame - frame);
    frame = s.frame;
    EXPECT_EQ(effect.ParticleCount(), s.count) << "frame " << frame;
  }
  effect.Stop();  // no more bursts; the live ones fly on
  EXPECT_FALSE(effect.IsPlaying());
  StepFrames(4);
  EXPECT_EQ(effect.ParticleCount(), 5u);
  EXPECT_TRUE(effect.IsAlive());
  StepFrames(10);
  EXPECT_EQ(effect.ParticleCount(), 0u);
  EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleEffectTest, OneShotStopsAfterItsDurationAndRateFillsIn) {
  ParticleEffect& effect = MakeEffect();
  effect.settings.duration = 1;
  effect.settings.burstCount = 0;
  effect.settings.emissionRate = 10;
  effect.settings.startLifetime = {5, 5};
  effect.Play();
  StepFrames(10);  // 0.5 s
  EXPECT_EQ(effect.ParticleCount(), 5u);
  StepFrames(30);
  EXPECT_EQ(effect.ParticleCount(), 10u);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleEffectTest, SeededRunsRepeatExactly) {
  ParticleEffect& effect = MakeEffect();
  effect.settings.looping = true;
  effect.settings.duration = 0.3f;
  effect.settings.burstCount = 12;
  effect.settings.emissionRate = 25;
  effect.settings.startLifetime = {0.2f, 1.0f};
  effect.settings.startSpeed = {1, 3};
  effect.settings.spreadAngle = 60;
  effect.settings.gravityModifier = 1;
  auto run = [&](uint64_t seed) {
    Random::Seed(seed);
    effect.Stop(true);
    effect.Play();
    std::vector<size_t> counts;
    Vec3 sum(0);
    for (int i = 0; i < 30; ++i) {
      world.Step(kFrame);
      counts.push_back(effect.ParticleCount());
    }
    for (const Particle& p : effect.Particles()) sum += p.position;
    return std::make_pair(counts, sum);
  };
  auto first = run(42);
  EXPECT_EQ(run(42), first);
  EXPECT_NE(run(43).second, first.second);

  // A fixed seed of its own leaves the game's random stream alone.
  effect.settings.randomSeed = 99;
  Random::Seed(5);
  effect.Stop(true);
  effect.Play();
  const float next = Random::Value();
  Random::Seed(5);
  EXPECT_EQ(Random::Value(), next);
}

// A zone's embers start anywhere over its floor, not in a ball at its centre; drag slows
// them down without turning them.
TEST_F(ParticleEffectTest, BoxEmissionFillsTheTurnedBoxAndDragSlows) {
  ParticleEffect& effect = MakeEffect();
  effect.transform().SetPosition({10, 0, 0});
  effect.transform().SetEulerAngles({0, 90, 0});  // the box's X now runs along the world's Z
  effect.settings.burstCount = 200;
  effect.settings.maxParticles = 200;
  effect.settings.emitBox = {4, 0, 1};
  effect.settings.startSpeed = {2, 2};
  effect.settings.spreadAngle = 0;  // straight up
  effect.settings.drag = 2;
  effect.settings.startLifetime = {5, 5};
  effect.settings.randomSeed = 3;
  effect.Play();
  Vec3 lo(1e9f), hi(-1e9f);
  for (const Particle& p : effect.Particles()) {
    lo = glm::min(lo, p.position);
    hi = glm::max(hi, p.position);
  }
  EXPECT_GT(hi.z - lo.z, 6) << "spread along the box's long side";
  EXPECT_LT(hi.z - lo.z, 8.01f);
  EXPECT_LT(hi.x - lo.x, 2.01f);
  EXPECT_GT(lo.x, 8.99f);
  StepFrames(5);  // 0.25 s at 2 per second: the speed halves
  const Particle& p = effect.Particles().front();
  EXPECT_NEAR(p.velocity.y, 2 * std::pow(1 - 2 * kFrame, 5.0f), 1e-4f);
  EXPECT_NEAR(p.velocity.x, 0, 1e-5f);
}

TEST_F(ParticleEffectTest, DisablingClearsAndCopiesStartEmpty) {
  ParticleEffect& effect = MakeEffect();
  effect.settings.playOnAwake = true;
  effect.settings.looping = true;
  effect.Play();
  ASSERT_EQ(effect.ParticleCount(), 10u);
  EXPECT_EQ(RenderScene::Current().ParticleEffects().Count(), 1u);

  GameObject& copy = world.Instantiate(effect.gameObject());
  ParticleEffect& copied = *copy.GetComponent<ParticleEffect>();
  EXPECT_TRUE(copied.IsPlaying());  // plays on its own enable, with its own burst
  EXPECT_EQ(copied.ParticleCount(), 10u);
  EXPECT_EQ(copied.settings.burstCount, 10);

  effect.gameObject().SetActive(false);
  EXPECT_EQ(effect.ParticleCount(), 0u);
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_EQ(RenderScene::Current().ParticleEffects().Count(), 1u);
  effect.gameObject().SetActive(true);  // play on awake starts it again
  EXPECT_TRUE(effect.IsPlaying());
}

}  // namespace
}  // namespace engine
