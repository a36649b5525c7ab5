#pragma once
// Frame times and draw calls of a window run, summed up at exit (--frame-stats).
#include <map>
#include <string>
#include <vector>

namespace window {

/// The value below which `share` (0..1) of the samples lie (nearest rank); 0 when empty.
double Percentile(std::vector<double> samples, double share);

class FrameStats {
 public:
  /// `workMs`: the frame's own work (game step, drawing, presenting), not the wait of the
  /// frame cap. `phase` names the part of the game the frame belongs to; empty for none.
  void Add(double workMs, int drawCalls, const std::string& phase = "");
  size_t Frames() const { return _work.size(); }
  /// One JSON line: frames, median / p95 / p99 milliseconds, draw calls (median and most),
  /// and the same per named phase.
  std::string Summary() const;

 private:
  std::vector<double> _work;
  std::vector<double> _drawCalls;
  std::map<std::string, std::vector<double>> _phaseWork;
};

}  // namespace window
