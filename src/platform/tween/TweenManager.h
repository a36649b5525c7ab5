#pragma once
// Runs the tweens of one world, once per frame after the updates and timed sequences.
// Game code creates tweens with the shortcuts in Tweens.h and controls them through handles
// (Tween.h); the calls below are what those use.
//
// Timing: a tween created during a frame's updates first advances in that frame's tween
// phase, by that frame's delta time. A tween created inside a tween callback waits for the
// next update. A frame whose delta time is 0 (game time paused) leaves game-time tweens as
// they are, without callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/tween/Tween.h"

namespace engine {

// Frame times add up in float steps (50 x 0.02f falls just short of 1): a tween this close
// to its end has reached it.
inline constexpr double kTweenEndTolerance = 1e-5;

class Transform;

enum class TransformProperty : uint8_t {
  Position,  // world position
  LocalPosition,
  LocalScale,
  Rotation,       // world rotation, shortest way
  LocalRotation,  // shortest way
  EulerAngles,    // world Euler degrees, angle by angle (can turn past 360)
  LocalEulerAngles,
};

class TweenManager {
 public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Update(float deltaTime, float unscaledDeltaTime);

  // ---- creation: values travel as Vec4 (a float in x, a Vec3 in xyz, a quaternion as xyzw)
  /// `getter` may be empty: then `from` is the start value.
  TweenId CreateFloat(float from, float to, float duration, std::function<void(float)> setter,
                      std::function<float()> getter = {});
  TweenId CreateVector(const Vec4& to, float duration, std::function<void(const Vec4&)> setter,
                       std::function<Vec4()> getter);
  /// Linked to the transform's object: stops quietly once that object is destroyed.
  TweenId CreateTransform(Transform& target, TransformProperty property, const Vec4& to,
                          float duration);
  TweenId CreateSequence();

  // ---- control; every call on a stale or finished id does nothing
  bool IsActive(TweenId id) const;
  void SetEase(TweenId id, Ease ease);
  void SetDelay(TweenId id, float seconds);
  void SetLoops(TweenId id, int loops, LoopType type);
  void SetUpdate(TweenId id, bool unscaledTime);
  void SetLink(TweenId id, const Object& target);
  void SetOnUpdate(TweenId id, std::function<void()> callback);
  void SetOnComplete(TweenId id, std::function<void()> callback);
  void Kill(TweenId id, bool complete);
  /// Kills every running tween that moves or is linked to `target` (a transform counts as its
  /// object); returns how many.
  int KillTweensOf(const Object& target, bool complete = false);
  void KillAll();
  /// Tweens and sequences running on their own (not inside a sequence), waiting ones included.
  size_t ActiveCount() const;

  // ---- sequences
  void Append(TweenId sequence, TweenId tween);
  void Join(TweenId sequence, TweenId tween);
  void Insert(TweenId sequence, float atTime, TweenId tween);
  void AppendInterval(TweenId sequence, float seconds);
  void InsertCallback(TweenId sequence, float atTime, std::function<void()> callback);
  void AppendCallback(TweenId sequence, std::function<void()> callback);

 private:
  enum class Kind : uint8_t { Float, Vector, Transform, Sequence };
  enum class Life : uint8_t { Alive, Completing, Dead };
  // Where a sequence's clock stands relative to an entry of that sequence.
  enum class Region : uint8_t { Before, Running, After };
  static constexpr uint32_t kNoParent = UINT32_MAX;

  // Hot per-frame state. Kept apart from the callbacks so the frame loop walks a dense array.
  struct State {
    uint32_t serial = 0;  // 0: free slot
    Kind kind = Kind::Float;
    TransformProperty property = TransformProperty::Position;
    Life life = Life::Alive;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    Region region = Region::Before;  // inside a sequence
    bool unscaledTime = false;
    bool advanced = false;  // has had an update (too late to join a sequence)
    bool begun = false;     // delay over, start value read
    bool busy = false;      // its value or callbacks are running right now
    bool completeRequested = false;
    int32_t loops = 1;
    int32_t loop = 0;  // sequences: current loop
    uint32_t parent = kNoParent;
    float duration = 0;  // one loop; for a sequence the length of its timeline
    float delay = 0;
    double delayElapsed = 0;
    double elapsed = 0;    // since the delay ended, over all loops
    double head = -1;      // sequences: timeline position, -1 before anything played
    double lastStart = 0;  // sequences: start time of the last appended or joined entry
    ObjectId target;       // transform tweens: the object whose transform moves
    ObjectId link;
    ObjectId linkOwner;  // the object of a linked component
    Vec4 from{0};
    Vec4 to{0};
  };

  struct Entry {
    double at = 0;
    uint32_t child = kNoParent;  // a tween slot, or kNoParent for a callback
    Region region = Region::Before;
    std::function<void()> callback;
  };

  // Callbacks live in fixed blocks: a callback may create tweens, which must not move the
  // function that is running.
  struct Hooks {
    std::function<void(float)> setFloat;
    std::function<float()> getFloat;
    std::function<void(const Vec4&)> setVector;
    std::function<Vec4()> getVector;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::vector<Entry> entries;  // sequences, by start time
  };

  uint32_t Allocate(Kind kind, float duration);
  State* Find(TweenId id);
  const State* Find(TweenId id) const;
  State* EditableSequence(TweenId id);
  bool Adoptable(uint32_t sequence, TweenId id);
  void AddEntry(uint32_t sequence, double at, uint32_t child, std::function<void()> callback);
  void Compact();
  void Free(uint32_t index);
  void Die(uint32_t index);

  bool TargetAlive(const State& s) const;
  double Length(const State& s) const;  // all loops after the delay; infinite when endless
  void Advance(uint32_t index, float deltaTime);
  void Begin(uint32_t index);
  void Seek(uint32_t index, double elapsed);
  void Apply(uint32_t index, double elapsed);
  void CompleteNow(uint32_t index);
  void InvokeUpdate(uint32_t index);
  void InvokeComplete(uint32_t index);
  bool Stopped(uint32_t index) const;

  // Sequences (TweenSequence.cpp).
  void SeekSequence(uint32_t index, double elapsed);
  void EnterLoop(uint32_t index, int32_t loop, bool forward);
  void MoveHead(uint32_t index, double head);
  void StepEntry(Entry& entry, double head, bool forward);
  void StepChild(uint32_t child, double localTime, bool forward);

  std::vector<State> _states;
  static constexpr uint32_t kHookBlockBits = 8;
  Hooks& HooksOf(uint32_t index) {
    return _hookBlocks[index >> kHookBlockBits][index & ((1u << kHookBlockBits) - 1)];
  }
  std::vector<std::unique_ptr<Hooks[]>> _hookBlocks;  // parallel to _states
  std::vector<uint32_t> _active;                      // top-level tweens in creation order
  std::vector<uint32_t> _free;
  std::vector<uint32_t> _dying;  // reused by every compaction
  bool _dirty = false;           // something died or joined a sequence since the last compaction
  bool _updating = false;
  int _silent = 0;  // > 0: values move without callbacks (rewinding a loop)
};

}  // namespace engine
