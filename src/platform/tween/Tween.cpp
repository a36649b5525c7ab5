/*
 * Forwards calls on tween handles to the TweenManager of the current world. A handle carries only
 * an id, so the manager is looked up again on each forwarded call and no pointer to it is kept.
 * Setters return the handle by value, which allows chaining, and the copies name the same tween.
 * Sequence adds the timeline calls and wraps the shared setters.
 */
#include "platform/tween/Tween.h"

#include "platform/World.h"

namespace engine {
namespace {
// Handles talk to the current world's tweens; without a world every handle is inactive.
TweenManager* Manager() { return World::HasCurrent() ? &World::Current().tweens() : nullptr; }
}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (TweenManager* m = Manager()) m->SetEase(_id, ease);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (TweenManager* m = Manager()) m->SetDelay(_id, seconds);
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  if (TweenManager* m = Manager()) m->SetLoops(_id, loops, type);
  return *this;
}

Tween Tween::SetUpdate(bool unscaledTime) const {
  if (TweenManager* m = Manager()) m->SetUpdate(_id, unscaledTime);
  return *this;
}

Tween Tween::SetLink(const Object& target) const {
  if (TweenManager* m = Manager()) m->SetLink(_id, target);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  // Without a world the callback is simply destroyed with the parameter.
  if (TweenManager* m = Manager()) m->SetOnUpdate(_id, std::move(callback));
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (TweenManager* m = Manager()) m->SetOnComplete(_id, std::move(callback));
  return *this;
}

// Const because only the manager's state changes; the handle keeps its id and reads as inactive
// afterwards.
void Tween::Kill(bool complete) const {
  if (TweenManager* m = Manager()) m->Kill(_id, complete);
}

bool Tween::IsActive() const {
  const TweenManager* m = Manager();
  return m && m->IsActive(_id);
}

// ---- sequences -------------------------------------------------------------------------

Sequence Sequence::Append(const Tween& tween) const {
  // The manager decides whether the sequence can still be edited and whether the tween may join
  // it; the same handle comes back either way.
  if (TweenManager* m = Manager()) m->Append(Id(), tween.Id());
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  if (TweenManager* m = Manager()) m->Join(Id(), tween.Id());
  return *this;
}

Sequence Sequence::Insert(float atTime, const Tween& tween) const {
  if (TweenManager* m = Manager()) m->Insert(Id(), atTime, tween.Id());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (TweenManager* m = Manager()) m->AppendInterval(Id(), seconds);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  if (TweenManager* m = Manager()) m->AppendCallback(Id(), std::move(callback));
  return *this;
}

Sequence Sequence::InsertCallback(float atTime, std::function<void()> callback) const {
  if (TweenManager* m = Manager()) m->InsertCallback(Id(), atTime, std::move(callback));
  return *this;
}

// Hides Tween::SetEase so that the chain keeps the type Sequence; on the Tween returned by the
// base version, a following Append would not compile. The wrappers below exist for the same
// reason.
Sequence Sequence::SetEase(Ease ease) const {
  Tween::SetEase(ease);
  return *this;
}

Sequence Sequence::SetDelay(float seconds) const {
  Tween::SetDelay(seconds);
  return *this;
}

Sequence Sequence::SetLoops(int loops, LoopType type) const {
  Tween::SetLoops(loops, type);
  return *this;
}

Sequence Sequence::SetUpdate(bool unscaledTime) const {
  Tween::SetUpdate(unscaledTime);
  return *this;
}

Sequence Sequence::SetLink(const Object& target) const {
  Tween::SetLink(target);
  return *this;
}

Sequence Sequence::OnUpdate(std::function<void()> callback) const {
  Tween::OnUpdate(std::move(callback));
  return *this;
}

Sequence Sequence::OnComplete(std::function<void()> callback) const {
  Tween::OnComplete(std::move(callback));
  return *this;
}

}  // namespace engine
