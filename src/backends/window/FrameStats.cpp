/*
 * Stores each frame's sample as it comes and leaves the arithmetic to the summary, which ranks the
 * whole run, then each phase.
 */
#include "backends/window/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace window {

// Taken by value, so sorting here leaves the caller's samples in frame order.
double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  // Ten samples at 0.95 give rank 10, index 9, the largest; at 0.5 rank 5, index 4. A share of 0
  // gives rank 0, caught below before the unsigned index could wrap.
  const double rank = std::ceil(std::clamp(share, 0.0, 1.0) * double(samples.size()));
  const size_t index = rank < 1 ? 0 : size_t(rank) - 1;
  return samples[std::min(index, samples.size() - 1)];
}

void FrameStats::Add(double workMs, int drawCalls, const std::string& phase) {
  _work.push_back(workMs);
  _drawCalls.push_back(drawCalls);
  // A frame without a phase counts in the run's totals only.
  if (!phase.empty()) _phaseWork[phase].push_back(workMs);
}

std::string FrameStats::Summary() const {
  auto round2 = [](double v) { return std::round(v * 100) / 100; };
  nlohmann::ordered_json line;
  line["frames"] = _work.size();
  line["medianMs"] = round2(Percentile(_work, 0.5));
  line["p95Ms"] = round2(Percentile(_work, 0.95));
  line["p99Ms"] = round2(Percentile(_work, 0.99));
  line["drawCallsMedian"] = Percentile(_drawCalls, 0.5);
  line["drawCallsMax"] =
      _drawCalls.empty() ? 0 : *std::max_element(_drawCalls.begin(), _drawCalls.end());
  // The "phases" key is left out when no frame named one.
  if (!_phaseWork.empty()) {
    nlohmann::ordered_json phases = nlohmann::ordered_json::object();
    for (const auto& [name, work] : _phaseWork) {
      phases[name] = {{"frames", work.size()},
                      {"medianMs", round2(Percentile(work, 0.5))},
                      {"p95Ms", round2(Percentile(work, 0.95))}};
    }
    line["phases"] = phases;
  }
  return line.dump();
}

}  // namespace window
