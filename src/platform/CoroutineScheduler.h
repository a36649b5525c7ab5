#pragma once
// Runs the timed sequences of one world. Resumes happen between frames, at two points of
// the frame: after the updates, and at the end of the frame.
#include <vector>

#include "platform/Coroutine.h"
#include "platform/Object.h"

namespace engine {

class CoroutineScheduler {
 public:
  CoroutineScheduler() = default;
  CoroutineScheduler(const CoroutineScheduler&) = delete;
  CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;
  ~CoroutineScheduler();

  /// Runs the routine at once up to its first wait. `owner` may be null for a sequence
  /// that belongs to nobody (delayed calls).
  Coroutine Start(Routine routine, ObjectId owner);
  void Stop(Coroutine coroutine);
  void StopAllOwnedBy(ObjectId owner);
  bool IsRunning(Coroutine coroutine) const;
  size_t RunningCount() const;

  /// Resumes sequences waiting for a frame, for game or real time, or for a condition.
  void ResumeAfterUpdate(int64_t frame, double gameTime, double realTime);
  /// Resumes sequences waiting for the end of the frame.
  void ResumeEndOfFrame(int64_t frame);

 private:
  struct Entry {
    Routine::Handle handle;
    ObjectId owner;
    uint64_t id = 0;
    bool killed = false;
  };

  void Resume(size_t index);
  void Sweep();

  std::vector<Entry> _entries;
  std::vector<Routine::Handle> _dying;  // kept between sweeps, so a sweep does not allocate
  uint64_t _nextId = 1;
  int _resumeDepth = 0;
};

}  // namespace engine
