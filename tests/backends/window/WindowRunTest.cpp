// The real executable in a window on a virtual display: a scripted start and drag, a
// screenshot of a late frame, and what a player would see in it.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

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

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;

  // x, y from the top-left, as a viewer sees the picture.
  std::array<float, 3> At(int x, int y) const {
    const unsigned char* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  }
};

Image Load(const std::filesystem::path& path) {
  Image image;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 3);
  if (!data) return image;
  image.rgb.assign(data, data + size_t(image.width) * size_t(image.height) * 3);
  stbi_image_free(data);
  return image;
}

// Hue in degrees and saturation of an RGB colour.
std::pair<float, float> HueSaturation(const std::array<float, 3>& c) {
  const float hi = std::max({c[0], c[1], c[2]}), lo = std::min({c[0], c[1], c[2]});
  const float d = hi - lo;
  if (d < 1e-4f) return {0, 0};
  float h = 0;
  if (hi == c[0])
    h = std::fmod((c[1] - c[2]) / d + 6, 6.0f);
  else if (hi == c[1])
    h = (c[2] - c[0]) / d + 2;
  else
    h = (c[0] - c[1]) / d + 4;
  return {h * 60, d / hi};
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

  Image image = Load(shot);
  ASSERT_EQ(image.width, 360);
  ASSERT_EQ(image.height, 640);
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 2 < image.rgb.size(); i += 3) {
    colours.insert(uint32_t(image.rgb[i]) << 16 | uint32_t(image.rgb[i + 1]) << 8 |
                   image.rgb[i + 2]);
  }
  EXPECT_GT(colours.size(), 200u) << "a blank or flat picture";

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
    sky += c[2] > c[0] + 0.08f;
  }
  EXPECT_GT(sky, top * 8 / 10);
}

TEST_F(WindowRunTest, ShowcaseDrawsThePreviewCameraAndBandedCandlesAtAReducedScale) {
  testsupport::TempDataDirectory dir;
  const auto shot = dir.Path() / "showcase.png";
  RunOutput run =
      RunInWindow("--showcase --window 360x640 --frames 30 --screenshot " + shot.string());
  ASSERT_EQ(run.exitCode, 0);
  Image image = Load(shot);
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
