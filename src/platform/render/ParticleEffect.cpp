/*
 * Keeps a list of live particles, moving them as time passes and adding new ones from bursts, a
 * steady rate or single calls. Update passes the frame time to Simulate, which ages and moves what
 * is alive before it emits, so a new particle stays at its start point until the following call.
 * Play, EmitNow and Simulate all create particles through Emit, which draws from one generator.
 * Play reseeds that generator before its burst.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/RenderScene.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kMinimumDuration = 0.01f;  // a zero cycle would loop forever in one frame

float Draw(SeededRandom& random, const ParticleRange& range) {
  return random.Range(range.min, range.max);
}

}  // namespace

void ParticleEffect::Play() {
  if (_playing) return;
  uint64_t seed = settings.randomSeed;
  if (seed == 0) seed = static_cast<uint64_t>(Random::Range(1, 0x7fffffff));
  _random.Seed(seed);
  _seeded = true;
  _playing = true;
  _cycleTime = 0;
  _emitDebt = 0;
  if (_particles.capacity() == 0) {
    _particles.reserve(size_t(std::clamp(settings.maxParticles, 0, 4096)));
  }
  Emit(settings.burstCount);
}

void ParticleEffect::EmitNow(int count) {
  if (!_seeded && settings.randomSeed != 0) _random.Seed(settings.randomSeed);
  _seeded = true;
  Emit(count);
}

void ParticleEffect::Stop(bool clear) {
  _playing = false;
  if (clear) Clear();
}

void ParticleEffect::Emit(int count) {
  const size_t limit = size_t(std::max(0, settings.maxParticles));
  const bool world = settings.worldSpace;
  const Vec3 origin = world ? transform().Position() : Vec3(0);
  const Quat rotation = world ? transform().Rotation() : IdentityRotation;
  const float cosSpread = std::cos(glm::radians(Clamp(settings.spreadAngle, 0.0f, 180.0f)));
  for (int i = 0; i < count && _particles.size() < limit; ++i) {
    // A fixed number of draws per particle keeps every later particle where it was when one
    // setting changes.
    float lifetime = std::max(0.0f, Draw(_random, settings.startLifetime));
    float speed = Draw(_random, settings.startSpeed);
    float size = Draw(_random, settings.startSize);
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap. At
    // 180 degrees cosSpread is -1, so cosTheta covers 1 to -1, the whole sphere.
    float cosTheta = Lerp(1.0f, cosSpread, _random.Value());
    float phi = 2.0f * std::numbers::pi_v<float> * _random.Value();
    Vec3 offset(_random.Range(-1, 1), _random.Range(-1, 1), _random.Range(-1, 1));
    float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    Vec3 direction(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    const bool box = settings.emitBox != Vec3(0);
    // Offsets in the cube's corners are pulled onto the unit sphere, so emitRadius stays the
    // furthest start distance.
    if (!box && glm::length(offset) > 1) offset = glm::normalize(offset);

    Particle p;
    p.position =
        origin + rotation * (box ? offset * settings.emitBox : offset * settings.emitRadius);
    p.velocity = rotation * direction * speed;
    p.color = settings.startColor;
    p.size = size;
    p.lifetime = lifetime;
    _particles.push_back(p);
  }
}

void ParticleEffect::Simulate(float dt) {
  if (dt <= 0) return;
  Vec3 gravity(0, -kGravity * settings.gravityModifier, 0);
  // Local particles turn with the emitter, so gravity is turned the opposite way to keep pulling
  // down in the world.
  if (!settings.worldSpace) gravity = glm::inverse(transform().Rotation()) * gravity;
  const float keep = std::max(0.0f, 1 - settings.drag * dt);
  for (size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so the moved one is still aged in this
      // pass; list order is not kept.
      p = _particles.back();
      _particles.pop_back();
      continue;
    }
    p.velocity = p.velocity * keep + gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!_playing) return;

  const float duration = std::max(kMinimumDuration, settings.duration);
  float remaining = dt;
  // One long frame may span several cycles. With duration 1, rate 4 and looping on, a dt of 2.5
  // from the cycle's start takes steps of 1, 1 and 0.5, owing 4, 4 and 2 particles, with a burst
  // at each of the two restarts.
  while (_playing) {
    // A cycle shortened while playing ends at once.
    float step = std::clamp(duration - _cycleTime, 0.0f, remaining);
    _emitDebt += std::max(0.0f, settings.emissionRate) * step;
    // Float steps fall a hair short of whole particles; a rate of 10 over 1 s still gives 10.
    int owed = static_cast<int>(_emitDebt + 1e-3f);
    _emitDebt = std::max(0.0f, _emitDebt - float(owed));
    Emit(owed);
    _cycleTime += step;
    remaining -= step;
    if (_cycleTime < duration - 1e-5f) break;
    if (!settings.looping) {
      _playing = false;
      break;
    }
    _cycleTime = 0;
    Emit(settings.burstCount);
    if (remaining <= 0) break;
  }
}

void ParticleEffect::Update() { Simulate(Time::DeltaTime()); }

void ParticleEffect::OnEnable() {
  RenderScene::Current().ParticleEffects().Add(*this);
  if (settings.playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
  RenderScene::Current().ParticleEffects().Remove(*this);
  Stop(true);
}

}  // namespace engine
