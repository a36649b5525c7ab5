// The clock of a sequence: a head moves over the timeline, and every entry it reaches or
// leaves is brought up to date. Each entry remembers whether the head is before, inside or
// after it, so an entry is handled once per crossing even when a step is cut short by a
// callback that completes or kills the sequence.
#include <algorithm>
#include <cmath>

#include "platform/tween/TweenManager.h"

namespace engine {
void TweenManager::SeekSequence(uint32_t index, double elapsed) {
  const State& s = _states[index];
  const double length = Length(s);
  const double span = s.duration;
  const bool yoyo = s.loopType == LoopType::Yoyo;
  const bool endless = s.loops < 0;
  int64_t targetLoop = 0;
  if (span <= kTweenEndTolerance) {
    // An empty timeline plays every loop at once, or one loop a frame when endless.
    targetLoop = endless ? s.loop + (s.head < 0 ? 0 : 1) : s.loops - 1;
  } else {
    targetLoop = static_cast<int64_t>(std::floor(elapsed / span));
    if (!endless) targetLoop = std::min<int64_t>(targetLoop, s.loops - 1);
  }
  auto loopEnd = [&](int64_t loop) { return yoyo && (loop & 1) ? 0.0 : span; };
  auto loopStart = [&](int64_t loop) { return yoyo && (loop & 1) ? span : 0.0; };

  while (_states[index].loop < targetLoop) {
    const int32_t loop = _states[index].loop;
    MoveHead(index, loopEnd(loop));
    if (Stopped(index)) return;
    EnterLoop(index, loop + 1, true);
  }
  while (_states[index].loop > targetLoop) {
    const int32_t loop = _states[index].loop;
    MoveHead(index, loopStart(loop));
    if (Stopped(index)) return;
    EnterLoop(index, loop - 1, false);
  }

  double raw = 0;
  if (span > kTweenEndTolerance) {
    raw = (!endless && elapsed >= length - kTweenEndTolerance)
              ? 1.0
              : std::clamp((elapsed - double(targetLoop) * span) / span, 0.0, 1.0);
  }
  if (yoyo && (targetLoop & 1)) raw = 1 - raw;
  const double eased = EaseValue(_states[index].ease, static_cast<float>(raw));
  MoveHead(index, std::clamp(eased * span, 0.0, span));
}

void TweenManager::EnterLoop(uint32_t index, int32_t loop, bool forward) {
  State& s = _states[index];
  s.loop = loop;
  // A yoyo turns around where it stands; a restart jumps, and the entries follow quietly.
  if (s.loopType == LoopType::Yoyo) return;
  const double span = s.duration;
  ++_silent;
  MoveHead(index, forward ? -1.0 : span);
  --_silent;
}

void TweenManager::MoveHead(uint32_t index, double head) {
  const bool forward = head >= _states[index].head;
  std::vector<Entry>& entries = HooksOf(index).entries;  // fixed once the sequence runs
  const size_t count = entries.size();
  for (size_t i = 0; i < count; ++i) {
    StepEntry(entries[forward ? i : count - 1 - i], head, forward);
    if (Stopped(index)) return;
  }
  _states[index].head = head;
}

void TweenManager::StepEntry(Entry& entry, double head, bool forward) {
  if (entry.child != kNoParent) {
    StepChild(entry.child, head - entry.at, forward);
    return;
  }
  const Region region = head >= entry.at ? Region::After : Region::Before;
  if (region == entry.region) return;
  entry.region = region;
  if (_silent == 0 && entry.callback) entry.callback();
}

void TweenManager::StepChild(uint32_t child, double localTime, bool forward) {
  State& s = _states[child];
  if (s.life != Life::Alive) return;
  if (!TargetAlive(s)) {
    Die(child);
    return;
  }
  const double length = Length(s);
  Region region = Region::Running;
  if (localTime >= s.delay + length - kTweenEndTolerance) {
    region = Region::After;
  } else if (localTime <= s.delay) {
    region = Region::Before;
  }
  const Region previous = s.region;
  if (region == previous && region != Region::Running) return;
  if (!s.begun && region == Region::Before) return;  // never played: nothing to rewind

  s.busy = true;
  s.region = region;
  if (!s.begun) Begin(child);
  if (_states[child].life == Life::Dead) return;
  const double elapsed = std::clamp(localTime - _states[child].delay, 0.0, length);
  _states[child].elapsed = elapsed;
  Seek(child, elapsed);
  if (_states[child].life == Life::Dead) return;
  if (!_states[child].completeRequested) InvokeUpdate(child);
  State& after = _states[child];
  if (after.life == Life::Dead) return;
  after.busy = false;
  if (after.completeRequested) {
    CompleteNow(child);
  } else if (region == Region::After && previous != Region::After && forward) {
    InvokeComplete(child);
  }
}

}  // namespace engine
