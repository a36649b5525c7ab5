/*
 * Steps the tweens of a world and applies their values. Update runs Advance on tweens that stand
 * on their own; it waits out the delay, reads the start value in Begin, writes the current value
 * through Seek and then runs the callbacks. Tweens inside a sequence are left to that sequence.
 * State lives in slots of _states, found by index and serial, while callbacks live in hook blocks
 * that do not move. Die only marks a slot and Compact releases it later, so callbacks may create
 * and kill tweens.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace engine {
namespace {

uint32_t g_nextSerial = 0;

// Serial 0 marks the null id and a freed slot, so the counter skips it when it wraps.
uint32_t NextSerial() {
  if (++g_nextSerial == 0) g_nextSerial = 1;
  return g_nextSerial;
}

// NaN, infinite and negative input becomes 0, so the clocks and lengths computed from it stay
// usable.
float Seconds(float value, const char* what) {
  if (std::isfinite(value) && value >= 0) return value;
  Log::Warning(std::string("tween ") + what + " must be a finite number of seconds >= 0, got " +
               std::to_string(value) + "; using 0");
  return 0;
}

// A null id means that no such tie was set, and counts as alive; otherwise a tween without a link
// would die on its first step.
bool Alive(ObjectId id) {
  if (id.IsNull()) return true;
  const Object* object = ResolveObject(id);
  return object && !object->IsDestroyed();
}

// Needs a live target, which is why Advance and CompleteNow test TargetAlive first. The cast holds
// because CreateTransform stores the id of a GameObject.
Transform& TransformOf(ObjectId target) {
  return static_cast<GameObject*>(ResolveObject(target))->transform();
}

Vec4 FromQuat(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

// Fields are set by name, so the result does not depend on the argument order of a quaternion
// constructor.
Quat ToQuat(const Vec4& v) {
  Quat q;
  q.x = v.x;
  q.y = v.y;
  q.z = v.z;
  q.w = v.w;
  return q;
}

Vec4 Read(const Transform& t, TransformProperty property) {
  switch (property) {
    case TransformProperty::Position:
      return Vec4(t.Position(), 0);
    case TransformProperty::LocalPosition:
      return Vec4(t.LocalPosition(), 0);
    case TransformProperty::LocalScale:
      return Vec4(t.LocalScale(), 0);
    case TransformProperty::Rotation:
      return FromQuat(t.Rotation());
    case TransformProperty::LocalRotation:
      return FromQuat(t.LocalRotation());
    case TransformProperty::EulerAngles:
      return Vec4(t.EulerAngles(), 0);
    case TransformProperty::LocalEulerAngles:
      return Vec4(t.LocalEulerAngles(), 0);
  }
  return Vec4(0);
}

// `f` may exceed 1 with an overshooting ease, and the mix then runs past `to`. Euler angles are
// mixed per component, so 350 to 10 degrees turns back through 180.
void Write(Transform& t, TransformProperty property, const Vec4& from, const Vec4& to, float f) {
  const Vec3 mixed = Vec3(from + (to - from) * f);
  switch (property) {
    case TransformProperty::Position:
      t.SetPosition(mixed);
      return;
    case TransformProperty::LocalPosition:
      t.SetLocalPosition(mixed);
      return;
    case TransformProperty::LocalScale:
      t.SetLocalScale(mixed);
      return;
    case TransformProperty::Rotation:
      // Slerp turns at an even rate along the arc, where mixing the four components would not;
      // normalizing removes rounding drift.
      t.SetRotation(glm::normalize(glm::slerp(ToQuat(from), ToQuat(to), f)));
      return;
    case TransformProperty::LocalRotation:
      t.SetLocalRotation(glm::normalize(glm::slerp(ToQuat(from), ToQuat(to), f)));
      return;
    case TransformProperty::EulerAngles:
      t.SetEulerAngles(mixed);
      return;
    case TransformProperty::LocalEulerAngles:
      t.SetLocalEulerAngles(mixed);
      return;
  }
}

}  // namespace

// ---- the frame -------------------------------------------------------------------------

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  assert(!_updating && "tweens update once per frame: do not step the world from a tween callback");
  _updating = true;
  // Tweens adopted by a sequence or killed since the last frame leave the list before the loop
  // reads it.
  Compact();
  // Tweens created by callbacks during this loop land past `count` and wait for next frame.
  const size_t count = _active.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = _active[i];
    const State& s = _states[index];
    if (s.life != Life::Alive || s.parent != kNoParent) continue;
    const float step = s.unscaledTime ? unscaledDeltaTime : deltaTime;
    // With a zero step nothing happens: no delay counts down, no callback runs, and even a
    // zero-length tween stays active.
    if (step > 0) Advance(index, step);
  }
  Compact();
  _updating = false;
}

bool TweenManager::TargetAlive(const State& s) const {
  return Alive(s.target) && Alive(s.link) && Alive(s.linkOwner);
}

// Excludes the delay. Endless tweens are answered first, since multiplying by -1 loops would give
// a negative length.
double TweenManager::Length(const State& s) const {
  if (s.loops < 0) return std::numeric_limits<double>::infinity();
  return double(s.duration) * s.loops;
}

// A requested completion counts as stopped because CompleteNow writes the final value itself, so
// the current step need not seek any more.
bool TweenManager::Stopped(uint32_t index) const {
  const State& s = _states[index];
  return s.life == Life::Dead || s.completeRequested;
}

void TweenManager::Advance(uint32_t index, float deltaTime) {
  State& s = _states[index];
  if (!TargetAlive(s)) {
    Die(index);
    return;
  }
  // Set even while the delay is running, so from the first step on the tween can no longer join a
  // sequence.
  s.advanced = true;
  double step = deltaTime;
  if (!s.begun) {
    s.delayElapsed += step;
    if (s.delayElapsed < s.delay - kTweenEndTolerance) return;
    // Time left over after the delay goes into the tween: with a delay of 0.5, 0.4 already waited
    // and a step of 0.2, it starts 0.1 in. The max covers a delay that ended within the tolerance,
    // where the difference is slightly negative.
    step = std::max(0.0, s.delayElapsed - s.delay);
  }
  // From here to the reset below, a Kill(true) from user code is only recorded, so the tween is
  // not completed in the middle of its own step.
  s.busy = true;
  if (!s.begun) Begin(index);
  // Every user call below may create tweens and move _states: look the state up again.
  if (_states[index].life == Life::Dead) return;
  const double length = Length(_states[index]);
  _states[index].elapsed = std::min(_states[index].elapsed + step, length);
  if (!Stopped(index)) Seek(index, _states[index].elapsed);
  if (_states[index].life == Life::Dead) return;
  if (!_states[index].completeRequested) InvokeUpdate(index);
  State& after = _states[index];
  if (after.life == Life::Dead) return;
  after.busy = false;
  if (after.completeRequested) {
    CompleteNow(index);
  } else if (after.elapsed >= length - kTweenEndTolerance) {
    // Dies before the callback runs, so the handle already reads as inactive there and killing it
    // again does nothing. The slot itself is not released until Compact.
    Die(index);
    InvokeComplete(index);
  }
}

// Runs once per tween, on the first step after the delay or from CompleteNow, so the start value
// is the one current at that moment rather than at creation.
void TweenManager::Begin(uint32_t index) {
  State& s = _states[index];
  s.begun = true;
  s.advanced = true;
  Hooks& hooks = HooksOf(index);
  switch (s.kind) {
    case Kind::Float:
      if (hooks.getFloat) {
        // The getter may create tweens and make _states reallocate, so its result is kept in a
        // local and the slot is looked up again before the write.
        const float start = hooks.getFloat();
        _states[index].from.x = start;
      }
      return;
    case Kind::Vector:
      if (hooks.getVector) {
        const Vec4 start = hooks.getVector();
        _states[index].from = start;
      }
      return;
    case Kind::Transform:
      s.from = Read(TransformOf(s.target), s.property);
      return;
    case Kind::Sequence:
      s.head = -1;
      s.loop = 0;
      return;
  }
}

void TweenManager::Seek(uint32_t index, double elapsed) {
  if (_states[index].kind == Kind::Sequence) {
    SeekSequence(index, elapsed);
  } else {
    Apply(index, elapsed);
  }
}

void TweenManager::Apply(uint32_t index, double elapsed) {
  const State& s = _states[index];
  // These defaults describe the end of the last loop. They also serve zero-length tweens, which
  // must not reach the division below.
  double raw = 1;
  int64_t loop = std::max(0, s.loops - 1);
  if (s.duration > 0 && elapsed < Length(s) - kTweenEndTolerance) {
    // Elapsed time is never negative, so truncation is the floor.
    const double loops = elapsed / s.duration;
    // With a duration of 2 and an elapsed time of 2.5, loops is 1.25: loop 1 at raw 0.25, which a
    // yoyo tween turns into 0.75.
    loop = static_cast<int64_t>(loops);
    raw = loops - double(loop);
  }
  // This covers the end as well: two yoyo loops finish on loop 1, so raw 1 becomes 0 and the tween
  // rests at its start value.
  if (s.loopType == LoopType::Yoyo && (loop & 1)) raw = 1 - raw;
  const float f = EaseValue(s.ease, static_cast<float>(std::clamp(raw, 0.0, 1.0)));
  Hooks& hooks = HooksOf(index);
  switch (s.kind) {
    case Kind::Float:
      if (hooks.setFloat) hooks.setFloat(s.from.x + (s.to.x - s.from.x) * f);
      return;
    case Kind::Vector:
      if (hooks.setVector) hooks.setVector(s.from + (s.to - s.from) * f);
      return;
    case Kind::Transform:
      Write(TransformOf(s.target), s.property, s.from, s.to, f);
      return;
    case Kind::Sequence:
      return;
  }
}

void TweenManager::InvokeUpdate(uint32_t index) {
  // A positive _silent holds back this callback and the completion callback, but not the setters
  // called by Apply.
  if (_silent > 0) return;
  // The function lives in a fixed block, so it stays put even if the callback creates tweens.
  const auto& callback = HooksOf(index).onUpdate;
  if (callback) callback();
}

void TweenManager::InvokeComplete(uint32_t index) {
  if (_silent > 0) return;
  const auto& callback = HooksOf(index).onComplete;
  if (callback) callback();
}

// Finishes a tween at once: start value if still unread, end value, update callback, completion
// callback. User code may kill the tween along the way, so its life is tested after each of these
// calls and a dead tween skips the rest.
void TweenManager::CompleteNow(uint32_t index) {
  State& s = _states[index];
  if (s.life != Life::Alive) return;
  if (s.busy) {
    // Asked from inside its own step: finish that step first, then complete.
    s.completeRequested = true;
    return;
  }
  if (!TargetAlive(s)) {
    Die(index);
    return;
  }
  // Completing makes a nested Kill(true) return at the check above, while a plain Kill can still
  // end the tween.
  s.life = Life::Completing;
  s.busy = true;
  // Cleared before the final seek so that Stopped does not report the tween as stopped.
  s.completeRequested = false;
  // A tween completed before its first step still needs its start value, for example when an even
  // number of yoyo loops ends there.
  if (!s.begun) Begin(index);
  if (_states[index].life == Life::Dead) return;
  State& run = _states[index];
  double end = Length(run);
  if (std::isinf(end)) {
    // An endless tween completes at the end of the loop it is in.
    end = run.duration > 0 ? (std::floor(run.elapsed / run.duration) + 1) * run.duration
                           : run.elapsed;
  }
  run.elapsed = end;
  Seek(index, end);
  if (_states[index].life == Life::Dead) return;
  InvokeUpdate(index);
  if (_states[index].life == Life::Dead) return;
  _states[index].busy = false;
  Die(index);
  InvokeComplete(index);
}

// ---- slots -----------------------------------------------------------------------------

uint32_t TweenManager::Allocate(Kind kind, float duration) {
  uint32_t index = 0;
  // Freed slots are reused first. Otherwise _states grows, which can move it and invalidate any
  // State reference held by a caller.
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    index = static_cast<uint32_t>(_states.size());
    _states.emplace_back();
    // Hooks are allocated in whole blocks owned by pointer, so adding a block leaves existing
    // callbacks at their address, even one that is running.
    if ((index >> kHookBlockBits) >= _hookBlocks.size()) {
      _hookBlocks.push_back(std::make_unique<Hooks[]>(size_t(1) << kHookBlockBits));
    }
  }
  State& s = _states[index];
  // Wipes what the previous tween left, such as begun, busy and parent; the new serial then
  // separates this tween from old handles.
  s = State{};
  s.serial = NextSerial();
  s.kind = kind;
  s.duration = Seconds(duration, "duration");
  // A timeline runs at an even pace unless asked otherwise; single tweens ease out.
  if (kind == Kind::Sequence) s.ease = Ease::Linear;
  _active.push_back(index);
  return index;
}

// The returned pointer holds only until _states grows, so it must not be kept across a call that
// may create a tween.
TweenManager::State* TweenManager::Find(TweenId id) {
  if (id.IsNull() || id.index >= _states.size()) return nullptr;
  State& s = _states[id.index];
  return s.serial == id.serial && s.life != Life::Dead ? &s : nullptr;
}

const TweenManager::State* TweenManager::Find(TweenId id) const {
  return const_cast<TweenManager*>(this)->Find(id);
}

// Marks the tween, and for a sequence its children too, without running callbacks or touching
// _active, so it can be called while that list is being walked.
void TweenManager::Die(uint32_t index) {
  State& s = _states[index];
  if (s.life == Life::Dead) return;
  s.life = Life::Dead;
  _dirty = true;
  if (s.kind != Kind::Sequence) return;
  for (const Entry& entry : HooksOf(index).entries) {
    if (entry.child != kNoParent) Die(entry.child);
  }
}

void TweenManager::Compact() {
  if (!_dirty) return;
  _dirty = false;
  // Slots are freed only here, between frames' tween loops, never under a running callback.
  size_t kept = 0;
  for (uint32_t index : _active) {
    const State& s = _states[index];
    // The slot leaves the list but is not freed here, even if dead, because Free on the owning
    // sequence releases it.
    if (s.parent != kNoParent) continue;  // driven by its sequence from now on
    if (s.life == Life::Dead) {
      _dying.push_back(index);
      continue;
    }
    _active[kept++] = index;
  }
  _active.resize(kept);
  // Runs after the pass, when neither these slots nor their children are listed any more. Allocate
  // can then list a reused slot without it appearing twice.
  for (uint32_t index : _dying) Free(index);
  _dying.clear();
}

// Releases a sequence together with its children, at any nesting depth; the entries must be walked
// before they are cleared.
void TweenManager::Free(uint32_t index) {
  Hooks& hooks = HooksOf(index);
  for (const Entry& entry : hooks.entries) {
    if (entry.child != kNoParent) Free(entry.child);
  }
  // Stale handles carry a nonzero serial, so none matches a freed slot.
  _states[index].serial = 0;
  _states[index].life = Life::Dead;
  // Clearing keeps the capacity, so a reused slot rarely allocates.
  hooks.entries.clear();
  hooks.setFloat = nullptr;
  hooks.getFloat = nullptr;
  hooks.setVector = nullptr;
  hooks.getVector = nullptr;
  hooks.onUpdate = nullptr;
  hooks.onComplete = nullptr;
  _free.push_back(index);
}

// ---- creation --------------------------------------------------------------------------

TweenId TweenManager::CreateFloat(float from, float to, float duration,
                                  std::function<void(float)> setter,
                                  std::function<float()> getter) {
  // The getter is optional here: without one, Begin leaves the given `from` in place.
  assert(setter && "a float tween needs a setter that writes the value");
  const uint32_t index = Allocate(Kind::Float, duration);
  State& s = _states[index];
  s.from = Vec4(from, 0, 0, 0);
  s.to = Vec4(to, 0, 0, 0);
  HooksOf(index).setFloat = std::move(setter);
  HooksOf(index).getFloat = std::move(getter);
  return {index, s.serial};
}

TweenId TweenManager::CreateVector(const Vec4& to, float duration,
                                   std::function<void(const Vec4&)> setter,
                                   std::function<Vec4()> getter) {
  assert(setter && getter && "a value tween needs a getter (start value) and a setter");
  const uint32_t index = Allocate(Kind::Vector, duration);
  State& s = _states[index];
  s.to = to;
  HooksOf(index).setVector = std::move(setter);
  HooksOf(index).getVector = std::move(getter);
  return {index, s.serial};
}

TweenId TweenManager::CreateTransform(Transform& target, TransformProperty property, const Vec4& to,
                                      float duration) {
  const uint32_t index = Allocate(Kind::Transform, duration);
  State& s = _states[index];
  s.property = property;
  // An id is kept instead of a pointer, so TargetAlive can notice that the object was destroyed.
  s.target = target.gameObject().Id();
  s.to = to;
  return {index, s.serial};
}

TweenId TweenManager::CreateSequence() {
  // Starts with no length; added entries and intervals extend it.
  const uint32_t index = Allocate(Kind::Sequence, 0);
  return {index, _states[index].serial};
}

// ---- control ---------------------------------------------------------------------------

bool TweenManager::IsActive(TweenId id) const { return Find(id) != nullptr; }

void TweenManager::SetEase(TweenId id, Ease ease) {
  if (State* s = Find(id)) s->ease = ease;
}

void TweenManager::SetDelay(TweenId id, float seconds) {
  State* s = Find(id);
  if (!s) return;
  assert(s->parent == kNoParent && "set the delay before adding the tween to a sequence");
  // The sequence has already counted this delay in its own length, so changing it now would put
  // the two out of step. The same holds for loops below.
  if (s->parent != kNoParent) return;
  s->delay = Seconds(seconds, "delay");
}

void TweenManager::SetLoops(TweenId id, int loops, LoopType type) {
  State* s = Find(id);
  if (!s) return;
  assert(s->parent == kNoParent && "set the loops before adding the tween to a sequence");
  if (s->parent != kNoParent) return;
  if (loops == 0 || loops < -1) {
    Log::Warning("tween loops must be a count >= 1 or -1 (endless), got " + std::to_string(loops) +
                 "; playing once");
    loops = 1;
  }
  s->loops = loops;
  s->loopType = type;
}

void TweenManager::SetUpdate(TweenId id, bool unscaledTime) {
  if (State* s = Find(id)) s->unscaledTime = unscaledTime;
}

void TweenManager::SetLink(TweenId id, const Object& target) {
  State* s = Find(id);
  if (!s) return;
  s->link = target.Id();
  const auto* component = dynamic_cast<const Component*>(&target);
  // A component's object is watched as well, so the tween stops when either is destroyed, and
  // KillTweensOf finds it through both.
  s->linkOwner = component ? component->gameObject().Id() : ObjectId{};
}

void TweenManager::SetOnUpdate(TweenId id, std::function<void()> callback) {
  State* s = Find(id);
  if (!s) return;
  assert(!s->busy && "a tween's update callback cannot replace itself while it runs");
  // Assigning to a std::function destroys the callable it holds, which may be the one now
  // executing.
  if (!s->busy) HooksOf(id.index).onUpdate = std::move(callback);
}

void TweenManager::SetOnComplete(TweenId id, std::function<void()> callback) {
  if (Find(id)) HooksOf(id.index).onComplete = std::move(callback);
}

void TweenManager::Kill(TweenId id, bool complete) {
  if (!Find(id)) return;
  if (complete) {
    CompleteNow(id.index);
  } else {
    Die(id.index);
  }
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
  // A transform stands for its object: the object's transform tweens, and everything linked
  // to the object or to one of its components.
  const auto* transform = dynamic_cast<const Transform*>(&target);
  const ObjectId id = transform ? transform->gameObject().Id() : target.Id();
  int killed = 0;
  // Completion callbacks may append tweens, so the count is fixed first and the list is read by
  // index; new tweens are not killed.
  const size_t count = _active.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = _active[i];
    const State& s = _states[index];
    // Tweens inside a sequence are passed over even if they move the target; the sequence matches
    // only through its own link.
    if (s.life != Life::Alive || s.parent != kNoParent) continue;
    if (s.target != id && s.link != id && s.linkOwner != id) continue;
    ++killed;
    if (complete) {
      CompleteNow(index);
    } else {
      Die(index);
    }
  }
  return killed;
}

void TweenManager::KillAll() {
  for (uint32_t index : _active) {
    // Children are skipped because Die on their sequence reaches them.
    if (_states[index].parent == kNoParent) Die(index);
  }
}

size_t TweenManager::ActiveCount() const {
  size_t count = 0;
  for (uint32_t index : _active) {
    const State& s = _states[index];
    // A sequence counts as one, whatever it contains.
    if (s.parent == kNoParent && s.life != Life::Dead) ++count;
  }
  return count;
}

// ---- sequence building -----------------------------------------------------------------

TweenManager::State* TweenManager::EditableSequence(TweenId id) {
  State* s = Find(id);
  if (!s) return nullptr;
  assert(s->kind == Kind::Sequence && "Append and Insert work on a handle from DOSequence()");
  assert(!s->advanced && s->parent == kNoParent &&
         "fill a sequence before its first update and before adding it to another sequence");
  // Where assertions are compiled out, this turns a misplaced call into one that does nothing.
  if (s->kind != Kind::Sequence || s->advanced || s->parent != kNoParent) return nullptr;
  return s;
}

bool TweenManager::Adoptable(uint32_t sequence, TweenId id) {
  State* s = Find(id);
  if (!s) return false;  // a finished or killed tween adds nothing
  assert(id.index != sequence && "a sequence cannot contain itself");
  assert(s->parent == kNoParent && !s->advanced &&
         "add a tween to a sequence in the frame it is created, and to one sequence only");
  if (id.index == sequence || s->parent != kNoParent || s->advanced) return false;
  // An endless child would make the timeline infinitely long, so without assertions it is cut to
  // one loop.
  if (s->loops < 0) {
    assert(false && "an endless tween cannot join a sequence: give it a loop count");
    s->loops = 1;
  }
  return true;
}

// Both indices must have passed EditableSequence and Adoptable. No slot is allocated here, so the
// State pointers held by Append and Join stay valid.
void TweenManager::AddEntry(uint32_t sequence, double at, uint32_t child,
                            std::function<void()> callback) {
  std::vector<Entry>& entries = HooksOf(sequence).entries;
  // Kept in start order; entries at the same time run in the order they were added.
  auto position = std::upper_bound(entries.begin(), entries.end(), at,
                                   [](double time, const Entry& e) { return time < e.at; });
  entries.insert(position, Entry{at, child, Region::Before, std::move(callback)});
  double end = at;
  if (child != kNoParent) {
    State& c = _states[child];
    c.parent = sequence;
    // A child added at 1 with delay 0.5, duration 2 and two loops ends at 1 + 0.5 + 4 = 5.5.
    end += c.delay + Length(c);
    // Makes the next Compact drop the child from _active.
    _dirty = true;
  }
  State& s = _states[sequence];
  // The length only grows, so an entry that ends early leaves it unchanged.
  s.duration = static_cast<float>(std::max<double>(s.duration, end));
}

void TweenManager::Append(TweenId sequence, TweenId tween) {
  State* s = EditableSequence(sequence);
  if (!s || !Adoptable(sequence.index, tween)) return;
  // Read before AddEntry extends the duration: after a 1 second tween and a joined one of 3
  // seconds, the next append starts at 3.
  s->lastStart = s->duration;
  AddEntry(sequence.index, s->lastStart, tween.index, {});
}

void TweenManager::Join(TweenId sequence, TweenId tween) {
  State* s = EditableSequence(sequence);
  if (!s || !Adoptable(sequence.index, tween)) return;
  // lastStart is left alone, so several joins in a row share one start time. Insert and the
  // callback entries do not move it either.
  AddEntry(sequence.index, s->lastStart, tween.index, {});
}

void TweenManager::Insert(TweenId sequence, float atTime, TweenId tween) {
  if (!EditableSequence(sequence) || !Adoptable(sequence.index, tween)) return;
  AddEntry(sequence.index, Seconds(atTime, "insert time"), tween.index, {});
}

void TweenManager::AppendInterval(TweenId sequence, float seconds) {
  // Adds no entry, only length, so the gap delays whatever is appended next.
  if (State* s = EditableSequence(sequence)) s->duration += Seconds(seconds, "interval");
}

void TweenManager::InsertCallback(TweenId sequence, float atTime, std::function<void()> callback) {
  if (!EditableSequence(sequence)) return;
  AddEntry(sequence.index, Seconds(atTime, "callback time"), kNoParent, std::move(callback));
}

void TweenManager::AppendCallback(TweenId sequence, std::function<void()> callback) {
  State* s = EditableSequence(sequence);
  if (!s) return;
  // A callback has no length, so a tween appended afterwards starts at the same time, behind it in
  // the entry order.
  AddEntry(sequence.index, s->duration, kNoParent, std::move(callback));
}

}  // namespace engine
