#include "platform/CoroutineScheduler.h"

#include <algorithm>

namespace engine {

CoroutineScheduler::~CoroutineScheduler() {
  for (Entry& e : _entries) e.handle.destroy();
}

Coroutine CoroutineScheduler::Start(Routine routine, ObjectId owner) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  _entries.push_back(Entry{handle, owner, _nextId++, false});
  Coroutine started{_entries.back().id};
  Resume(_entries.size() - 1);  // runs at once up to the first wait
  Sweep();
  return started;
}

void CoroutineScheduler::Stop(Coroutine coroutine) {
  for (Entry& e : _entries) {
    if (e.id == coroutine.id) e.killed = true;
  }
  Sweep();
}

void CoroutineScheduler::StopAllOwnedBy(ObjectId owner) {
  for (Entry& e : _entries) {
    if (owner.IsNull() || e.owner == owner) e.killed = true;
  }
  Sweep();
}

bool CoroutineScheduler::IsRunning(Coroutine coroutine) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
    return e.id == coroutine.id && !e.killed && !e.handle.done();
  });
}

size_t CoroutineScheduler::RunningCount() const {
  return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) {
    return !e.killed && !e.handle.done();
  }));
}

void CoroutineScheduler::Resume(size_t index) {
  Routine::Handle handle = _entries[index].handle;
  handle.promise().wait = WaitKind::None;
  ++_resumeDepth;
  handle.resume();
  --_resumeDepth;
  // `_entries` may have grown meanwhile; find the entry again by index (never moved: the
  // vector only grows while resuming, and sweeps wait until no resume is running).
  if (handle.done()) _entries[index].killed = true;
}

void CoroutineScheduler::ResumeAfterUpdate(int64_t frame, double gameTime, double realTime) {
  const size_t count = _entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = _entries[i];
    if (e.killed) continue;
    const Routine::promise_type& p = e.handle.promise();
    if (p.suspendedFrame >= frame) continue;
    bool ready = false;
    switch (p.wait) {
      case WaitKind::NextFrame:
        ready = true;
        break;
      case WaitKind::GameSeconds:
        ready = gameTime >= p.resumeAt - 1e-9;
        break;
      case WaitKind::RealSeconds:
        ready = realTime >= p.resumeAt - 1e-9;
        break;
      case WaitKind::Until:
        ready = !p.condition || p.condition();
        break;
      case WaitKind::None:
      case WaitKind::EndOfFrame:
        break;
    }
    // The condition may have stopped this very sequence (or its owner).
    if (ready && !_entries[i].killed) Resume(i);
  }
  Sweep();
}

void CoroutineScheduler::ResumeEndOfFrame(int64_t frame) {
  const size_t count = _entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = _entries[i];
    if (e.killed) continue;
    const Routine::promise_type& p = e.handle.promise();
    if (p.wait == WaitKind::EndOfFrame && p.suspendedFrame <= frame) Resume(i);
  }
  Sweep();
}

void CoroutineScheduler::Sweep() {
  if (_resumeDepth > 0) return;  // a sequence is running: its frame must stay alive
  // The living keep their order; the dead leave the list, then their frames go.
  size_t kept = 0;
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].killed) {
      _dying.push_back(_entries[i].handle);
      continue;
    }
    if (kept != i) _entries[kept] = _entries[i];
    ++kept;
  }
  if (_dying.empty()) return;
  _entries.resize(kept);
  // A frame's destruction may stop or start sequences, and so sweep again.
  std::vector<Routine::Handle> dying;
  dying.swap(_dying);
  for (Routine::Handle handle : dying) handle.destroy();
  dying.clear();
  if (_dying.empty()) _dying.swap(dying);
}

}  // namespace engine
