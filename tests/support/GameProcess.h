#pragma once
// Runs the game executable (env CANDLES_EXE, set by CTest) with arguments and collects what
// it prints, for tests that drive the real program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDataDirectory.h"

namespace testsupport {

struct GameOutput {
  int exitCode = -1;
  std::string stdoutText;
  std::string stderrText;
};

inline GameOutput RunGameProcess(const std::string& args) {
  const char* exe = std::getenv("CANDLES_EXE");
  EXPECT_NE(exe, nullptr) << "CANDLES_EXE names the game executable (set by CTest)";
  GameOutput out;
  if (!exe) return out;
  char errName[] = "/tmp/candles-stderr-XXXXXX";
  const int errFile = mkstemp(errName);
  if (errFile < 0) return out;
  std::string command = std::string(exe) + " " + args + " 2>" + errName;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) {
      out.stdoutText.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  out.stderrText = ReadText(errName);
  close(errFile);
  std::filesystem::remove(errName);
  return out;
}

/// The last line of `text` that is a JSON object (the headless summary).
inline nlohmann::json LastJsonObjectLine(const std::string& text) {
  std::istringstream lines(text);
  std::string line, last;
  while (std::getline(lines, line)) {
    if (!line.empty() && line[0] == '{') last = line;
  }
  return nlohmann::json::parse(last, nullptr, false);
}

/// Every line of the analytics file, oldest first.
inline std::vector<nlohmann::json> AnalyticsLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> events;
  std::istringstream lines(ReadText(file));
  std::string line;
  while (std::getline(lines, line)) events.push_back(nlohmann::json::parse(line, nullptr, false));
  return events;
}

/// The first event of that name, or null.
inline const nlohmann::json* FindEvent(const std::vector<nlohmann::json>& events,
                                       const std::string& name) {
  for (const auto& e : events) {
    if (e.is_object() && e.value("event", "") == name) return &e;
  }
  return nullptr;
}

/// A save file that starts the game at level `level`, in `data`.
inline void PlantSaveAtLevel(const std::filesystem::path& data, int level) {
  WriteText(data / "Saves" / "app_data.dat",
            "{\"levelNumber\":" + std::to_string(level) +
                ",\"lastPlayedUniqueLevel\":" + std::to_string(level) + "}");
}

}  // namespace testsupport
