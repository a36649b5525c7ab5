#pragma once
// Handles to tweens and sequences of the current world. A handle is a small value (slot and
// serial): once its tween has finished or been killed it reads as inactive, and every call on
// it does nothing, even after the slot is reused by another tween.
//
//   engine::DOMove(coin.transform(), target, 0.4f).SetEase(engine::Ease::OutBack)
//       .OnComplete([this] { Collect(); });
#include <cstdint>
#include <functional>

#include "platform/Object.h"
#include "platform/tween/Ease.h"

namespace engine {

enum class LoopType : uint8_t {
  Restart,  // every loop plays from the start value again
  Yoyo,     // odd loops play backwards
};

struct TweenId {
  uint32_t index = 0;
  uint32_t serial = 0;  // 0 is the null id; serials are never reused within a process
  bool IsNull() const { return serial == 0; }
  friend bool operator==(const TweenId&, const TweenId&) = default;
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(TweenId id) : _id(id) {}

  Tween SetEase(Ease ease) const;
  /// Seconds to wait before starting; the start value is read when the delay ends. Set it
  /// before the first update and before the tween joins a sequence.
  Tween SetDelay(float seconds) const;
  /// `loops` plays in all; -1 plays forever (and never completes). Set it before the tween
  /// joins a sequence; an endless tween cannot join one.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  /// True: runs on real time, so it keeps going while the game is paused (time scale 0).
  Tween SetUpdate(bool unscaledTime) const;
  /// Stops the tween quietly once `target` is destroyed. Tweens of a transform are linked to
  /// its object already; this adds a further link (a material's owner, a panel).
  Tween SetLink(const Object& target) const;
  /// Called every time the tween advances, after the value is applied.
  Tween OnUpdate(std::function<void()> callback) const;
  /// Called once, when the last loop ends or on Complete / Kill(true).
  Tween OnComplete(std::function<void()> callback) const;

  /// Stops the tween. Without `complete` the target stays where it is and no callback runs;
  /// with it the target jumps to the end value (for an endless tween: the end of its current
  /// loop), the update callback runs once more, then the completion callback. Safe from
  /// inside any tween callback.
  void Kill(bool complete = false) const;
  void Complete() const { Kill(true); }
  /// True until the tween finishes or is killed (also while it waits for its delay).
  bool IsActive() const;

  TweenId Id() const { return _id; }
  friend bool operator==(const Tween&, const Tween&) = default;

 private:
  TweenId _id;
};

/// A timeline of tweens and callbacks, driven by its own clock: tweens added to it no longer
/// run on their own. Fill it in the frame it is created, before its first update. A tween
/// inside starts (reads its start value) when the clock reaches it; a callback runs each time
/// the clock passes it, also on the way back of a yoyo loop. Its ease shapes the clock and is
/// linear unless set.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : Tween(id) {}

  /// Adds `tween` at the current end of the timeline.
  Sequence Append(const Tween& tween) const;
  /// Adds `tween` at the start time of the last appended or joined tween, in parallel to it.
  Sequence Join(const Tween& tween) const;
  /// Adds `tween` at `atTime` seconds; the timeline grows if it ends later.
  Sequence Insert(float atTime, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float atTime, std::function<void()> callback) const;

  Sequence SetEase(Ease ease) const;
  Sequence SetDelay(float seconds) const;
  Sequence SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Sequence SetUpdate(bool unscaledTime) const;
  Sequence SetLink(const Object& target) const;
  Sequence OnUpdate(std::function<void()> callback) const;
  Sequence OnComplete(std::function<void()> callback) const;
};

}  // namespace engine
