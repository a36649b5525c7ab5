#pragma once
// A small CPU particle effect: bursts and a steady rate of camera-facing quads with a start
// colour, size, speed and lifetime, pulled by gravity. The simulation runs in Update on game
// time, so headless tests can count particles and a window only draws them.
//
// Randomness: each Play seeds the effect's own generator (from `randomSeed`, or with one draw
// from engine::Random when that is 0), so a seeded run repeats exactly and an effect never
// shifts the game's random stream by more than that one draw.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Material.h"
#include "platform/render/SeededRandom.h"

namespace engine {

/// A value drawn evenly between min and max for each particle.
struct ParticleRange {
  float min = 1;
  float max = 1;
};

/// How a particle's colour meets what lies behind it.
enum class ParticleBlend : uint8_t {
  Alpha,     // covers by its opacity (smoke, drips, dust)
  Additive,  // adds light (fire, sparks, glints)
};

struct ParticleSettings {
  float duration = 1;                   // seconds of one emission cycle
  bool looping = false;                 // start a new cycle when one ends
  bool playOnAwake = false;             // play whenever the component is enabled
  int burstCount = 10;                  // particles at the start of each cycle
  float emissionRate = 0;               // further particles per second during a cycle
  ParticleRange startLifetime{1, 1};    // seconds
  ParticleRange startSpeed{1, 1};       // world units per second
  ParticleRange startSize{0.1f, 0.1f};  // quad width in world units
  Color startColor{1, 1, 1, 1};
  float gravityModifier = 0;  // times 9.81 units/s^2 downwards
  float spreadAngle = 25;     // degrees around the emitter's up axis; 180 sprays all round
  float emitRadius = 0;       // particles start within this distance of the emitter
  Vec3 emitBox{0};            // when set: within this box (half sizes, emitter axes) instead
  bool worldSpace = true;     // particles stay behind when the emitter moves
  int maxParticles = 1000;
  // Over a particle's life, drawn by the backend: the colour is multiplied from 1 towards
  // endTint and the size from 1 towards endSize; a moving quad stretches along its motion
  // by its speed times `stretch` seconds.
  Color endTint{1, 1, 1, 1};
  float endSize = 1;
  float stretch = 0;
  float drag = 0;  // share of the speed lost per second (rising flames slow down)
  ParticleBlend blend = ParticleBlend::Alpha;
  uint64_t randomSeed = 0;  // 0: a fresh seed from engine::Random on each Play
};

struct Particle {
  Vec3 position{0};  // world space, or the emitter's local space (see worldSpace)
  Vec3 velocity{0};
  Color color;
  float size = 0.1f;
  float age = 0;
  float lifetime = 1;
};

class ParticleEffect final : public Component {
  ENGINE_COMPONENT(ParticleEffect)

 public:
  ParticleEffect() = default;
  /// Settings and material only: a copy starts stopped and empty (playOnAwake starts it).
  ParticleEffect(const ParticleEffect& other)
      : Component(other), settings(other.settings), material(other.material) {}

  ParticleSettings settings;
  std::shared_ptr<Material> material;  // drawn on every quad

  /// Starts a cycle with its burst at once. Does nothing while already playing.
  void Play();
  /// Emits `count` particles at once from where the emitter stands now (a splash where a
  /// candle dips), playing or not. Draws only from the effect's own generator, seeded from
  /// randomSeed before its first particle when that is set.
  void EmitNow(int count);
  /// Ends emission; live particles fly on until they die, unless `clear` removes them too.
  void Stop(bool clear = false);
  void Clear() { _particles.clear(); }
  /// True while emitting.
  bool IsPlaying() const { return _playing; }
  /// True while emitting or while particles remain.
  bool IsAlive() const { return _playing || !_particles.empty(); }
  size_t ParticleCount() const { return _particles.size(); }
  const std::vector<Particle>& Particles() const { return _particles; }
  /// Seconds into the current cycle.
  float CycleTime() const { return _cycleTime; }

  /// Advances by `deltaTime` seconds; Update calls it with the frame's game time.
  void Simulate(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Emit(int count);

  std::vector<Particle> _particles;
  SeededRandom _random;
  bool _playing = false;
  bool _seeded = false;
  float _cycleTime = 0;
  float _emitDebt = 0;  // fractional particles owed by the steady rate
};

}  // namespace engine
