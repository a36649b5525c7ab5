// The real executable in a window on a virtual display: a scripted start and drag, a
// screenshot of a late frame, and what a player would see in it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "backends/window/ScreenPicture.h"
#include "support/TempDataDirectory.h"

namespace {

bool OnPath(const char* program) {
  const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

struct RunOutput {
  int exitCode = -1;
  std::string stdoutText;
};

RunOutput RunCommand(const std::string& command) {
  RunOutput out;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) {
    out.stdoutText.append(buffer.data(), n);
  }
  const int status = pclose(pipe);
  out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

// Hue in degrees and saturation of an RGB colour.
std::pair<float, float> HueSaturation(const testsupport::Rgb& c) {
  const testsupport::Hsv hsv = testsupport::ToHsv(c);
  return {hsv.hue, hsv.saturation};
}

class WindowRunTest : public testing::Test {
 protected:
  void SetUp() override {
    exe = std::getenv("CANDLES_EXE");
    ASSERT_NE(exe, nullptr) << "CANDLES_EXE names the game executable (set by CTest)";
    if (!OnPath("xvfb-run") || !OnPath("Xvfb")) GTEST_SKIP() << "no Xvfb to open a window on";
  }
  // Runs the game in a window on a virtual display of its own. The software rasteriser
  // draws on this thread only: its worker threads, still winding down at exit, can crash
  // the leak checker's stop of the process under load.
  RunOutput RunInWindow(const std::string& flags) {
    return RunCommand(std::string("LP_NUM_THREADS=0 xvfb-run -a -s '-screen 0 1024x768x24' ") +
                      exe + " " + flags);
  }

  const char* exe = nullptr;
};

TEST_F(WindowRunTest, ScriptedRunShowsTheLitTrackUnderASky) {
  testsupport::TempDataDirectory dir;
  const auto script = dir.Path() / "drag.jsonl";
  // Start once the level is up, then steer right and back with one drag.
  testsupport::WriteText(script,
                         "{\"t\": 4.3, \"press\": \"StartButton\"}\n"
                         "{\"t\": 4.6, \"press\": \"StartButton\"}\n"
                         "{\"t\": 5.0, \"touch\": \"down\", \"x\": 180, \"y\": 300}\n"
                         "{\"t\": 5.3, \"touch\": \"move\", \"x\": 230, \"y\": 300}\n"
                         "{\"t\": 5.7, \"touch\": \"move\", \"x\": 170, \"y\": 300}\n"
                         "{\"t\": 6.0, \"touch\": \"up\"}\n");
  const auto shot = dir.Path() / "frame.png";
  // 200 frames of 1/30 s: the level is up after about 4 s, the drag ends at 6 s.
  RunOutput run =
      RunInWindow("--window 360x640 --dt 0.0333333 --frames 200 --frame-stats" +
                  std::string(" --data-dir ") + (dir.Path() / "data").string() +
                  " --input-script " + script.string() + " --screenshot " + shot.string());
  ASSERT_EQ(run.exitCode, 0) << run.stdoutText;

  // The frame statistics line: every frame, each with some draws.
  nlohmann::json stats;
  std::istringstream lines(run.stdoutText);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("medianMs") != std::string::npos)
      stats = nlohmann::json::parse(line, nullptr, false);
  }
  ASSERT_TRUE(stats.is_object()) << run.stdoutText;
  EXPECT_EQ(stats["frames"], 200);
  EXPECT_GT(stats["drawCallsMedian"].get<double>(), 1);

  const testsupport::ScreenPicture image = testsupport::LoadScreenPicture(shot);
  ASSERT_EQ(image.width, 360);
  ASSERT_EQ(image.height, 640);
  EXPECT_GT(testsupport::DistinctColours(image), 200u) << "a blank or flat picture";

  // Below the runner, in the middle: the track's warm beige (hue about 20 degrees) lit and
  // fogged, on most pixels.
  const auto [trackHue, trackSaturation] = HueSaturation({0.93f, 0.74f, 0.62f});
  int track = 0, sampled = 0;
  for (int y = int(image.height * 0.72f); y < int(image.height * 0.88f); y += 3) {
    for (int x = int(image.width * 0.3f); x < int(image.width * 0.7f); x += 3) {
      const auto [hue, saturation] = HueSaturation(image.At(x, y));
      ++sampled;
      track += std::fabs(hue - trackHue) < 12 && std::fabs(saturation - trackSaturation) < 0.15f;
    }
  }
  EXPECT_GT(track, sampled * 6 / 10) << track << " of " << sampled << " pixels look like the track";

  // Above the horizon, just below the heads-up row: a sky, blue over red.
  int sky = 0, top = 0;
  for (int x = 0; x < image.width; x += 4) {
    const auto c = image.At(x, image.height / 10);
    ++top;
    sky += c.b > c.r + 0.08f;
  }
  EXPECT_GT(sky, top * 8 / 10);
}

TEST_F(WindowRunTest, ShowcaseDrawsThePreviewCameraAndBandedCandlesAtAReducedScale) {
  testsupport::TempDataDirectory dir;
  const auto shot = dir.Path() / "showcase.png";
  RunOutput run =
      RunInWindow("--showcase --window 360x640 --frames 30 --screenshot " + shot.string());
  ASSERT_EQ(run.exitCode, 0);
  const testsupport::ScreenPicture image = testsupport::LoadScreenPicture(shot);
  ASSERT_EQ(image.width, 360) << "the scene is drawn at 0.75 and scaled up to the window";
  ASSERT_EQ(image.height, 640);

  // The top-left corner shows the preview camera's picture: its cream background.
  const auto [creamHue, creamSaturation] = HueSaturation({0.99f, 0.93f, 0.85f});
  int cream = 0;
  for (int y = 12; y < 110; y += 2) {
    for (int x = 12; x < 110; x += 2) {
      const auto [hue, saturation] = HueSaturation(image.At(x, y));
      cream += std::fabs(hue - creamHue) < 10 && std::fabs(saturation - creamSaturation) < 0.06f;
    }
  }
  EXPECT_GT(cream, 100) << "no preview picture in the corner";

  // The row of lying candles shows many wax colours.
  std::set<int> hues;
  for (int x = 0; x < image.width; ++x) {
    const auto [hue, saturation] = HueSaturation(image.At(x, int(image.height * 0.61f)));
    if (saturation > 0.25f) hues.insert(int(hue / 30));
  }
  EXPECT_GE(hues.size(), 5u);
}

}  // namespace
