// The game's art as a player sees it: the real game in a window on a virtual display,
// played by the bot through short staged levels, one screenshot of each moment (the run
// with a long chain, a pool, each station and hazard, the street, the tower, a rewarded
// video). Each picture is checked for what its pixels can show: that it is a picture and
// not one colour, that the heads-up display is drawn over the scene untouched, and the
// moment's own sign (the pool's colour in the pool, the fire's glow, the notes' green, a
// gradient without bands). The pictures stay in the folder named in the test output, for
// a person to look at.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <string>

#include "backends/window/ScreenPicture.h"
#include "support/TempDataDirectory.h"

namespace {

namespace fs = std::filesystem;

using testsupport::Hsv;
using testsupport::Rgb;
using testsupport::ToHsv;
using Picture = testsupport::ScreenPicture;

float HueDistance(float a, float b) {
  const float d = std::fabs(a - b);
  return std::min(d, 360 - d);
}

struct Box {
  int x0, y0, x1, y1;  // in a 720 x 1280 picture, from the top-left
};

// The share of a box's pixels (every other one) that pass `test`.
float Share(const Picture& p, const Box& box, const std::function<bool(const Rgb&)>& test) {
  int hits = 0, all = 0;
  for (int y = box.y0; y < box.y1 && y < p.height; y += 2) {
    for (int x = box.x0; x < box.x1 && x < p.width; x += 2) {
      ++all;
      hits += test(p.At(x, y));
    }
  }
  return all ? float(hits) / float(all) : 0;
}

std::function<bool(const Rgb&)> NearHue(float hue, float tolerance, float minSaturation,
                                        float minValue = 0.2f) {
  return [=](const Rgb& c) {
    const Hsv hsv = ToHsv(c);
    return hsv.saturation >= minSaturation && hsv.value >= minValue &&
           HueDistance(hsv.hue, hue) <= tolerance;
  };
}

// The heads-up display, drawn over the scene and untouched by it: the gold coin of the
// money panel in the top right and, during the run, the white gear of the settings button
// in the top left.
enum class Hud { None, LevelEnd, Run };

void ExpectHudOnTop(const Picture& p, Hud hud) {
  if (hud == Hud::None) return;
  const Box coin{525, 55, 563, 93};
  EXPECT_GT(Share(p, coin, NearHue(45, 15, 0.5f, 0.6f)), 0.5f) << "something covers the coin";
  if (hud != Hud::Run) return;
  const Box settingsButton{40, 52, 84, 94};
  EXPECT_GT(Share(p, settingsButton,
                  [](const Rgb& c) {
                    return std::min({c.r, c.g, c.b}) > 0.92f;
                  }),
            0.25f)
      << "something covers the settings button";
}

// Staged levels: a chain of twelve candles picked up first, then the moment's objects.
std::string Level(const std::string& objects, int trackLength) {
  return R"({"name": "Art", "background": "day", "fogColor": "#D6E6F5", "trackLength": )" +
         std::to_string(trackLength) + R"(, "trackWidth": 10, "objects": [
    {"kind": "candle_row", "position": [0, 0, 8], "params": {"count": 6, "along": true, "spacing": 1.4}},
    {"kind": "candle_row", "position": [0, 0, 20], "params": {"count": 6, "along": true, "spacing": 1.4}},
    )" + objects +
         R"({"kind": "finish", "position": [0, 0, )" + std::to_string(trackLength) + "]}]}";
}

std::string Station(const char* kind) {
  return std::string(R"({"kind": ")") + kind + R"(", "position": [0, 0, 40]}, )";
}

// Pools take their wax from the chosen palette: slot 0 of the first is red, slot 5 blue.
// Zones that take wax away get candles with layers to take.
std::string AfterAPool(const char* kind) {
  return std::string(
             R"({"kind": "wax_pool", "position": [0, 0, 30], "params": {"paletteIndex": 5}}, )") +
         R"({"kind": ")" + kind + R"(", "position": [0, 0, 44]}, )";
}

const std::string kPool =
    R"({"kind": "wax_pool", "position": [0, 0, 40], "params": {"paletteIndex": 0}}, )";
const std::string kCutters =
    R"({"kind": "saw", "position": [-2.5, 0, 40]}, )"
    R"({"kind": "knife", "position": [2.5, 0, 46], "params": {"height": 1.0}}, )"
    R"({"kind": "wick", "position": [0, 0, 56], "params": {"wickIndex": 1}}, )"
    R"({"kind": "coin", "position": [0, 0.8, 60]}, )";
const std::string kLongChain =
    R"({"kind": "candle_row", "position": [0, 0, 32], "params": {"count": 6, "along": true, "spacing": 1.4}}, )"
    R"({"kind": "wax_pool", "position": [0, 0, 45], "params": {"paletteIndex": 0}}, )"
    R"({"kind": "wax_pool", "position": [0, 0, 58], "params": {"paletteIndex": 5}}, )"
    R"({"kind": "glitter_shower", "position": [0, 0, 70]}, )";
// A short level with two pools, so the street has a chain to sell and the tower rises.
const std::string kLevelEnd =
    R"({"kind": "wax_pool", "position": [0, 0, 34], "params": {"paletteIndex": 0}}, )"
    R"({"kind": "wax_pool", "position": [0, 0, 46], "params": {"paletteIndex": 5}}, )";

struct Moment {
  const char* name;
  std::string level;
  double dt;   // seconds a frame
  int frames;  // the screenshot is the last one
  Hud hud;     // what of the heads-up display shows
  std::function<void(const Picture&)> check;
};

void PrintTo(const Moment& m, std::ostream* out) { *out << m.name; }

class ArtScreenshotsTest : public testing::TestWithParam<Moment> {
 protected:
  void SetUp() override {
    exe = std::getenv("CANDLES_EXE");
    ASSERT_NE(exe, nullptr) << "CANDLES_EXE names the game executable (set by CTest)";
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v Xvfb >/dev/null 2>&1")) {
      GTEST_SKIP() << "no Xvfb to open a window on";
    }
  }

  // Where the pictures stay: next to the game, under screenshots/art.
  static fs::path Folder(const char* exe) {
    const fs::path folder = fs::path(exe).parent_path() / "screenshots" / "art";
    fs::create_directories(folder);
    return folder;
  }

  Picture Shoot(const Moment& m) {
    testsupport::TempDataDirectory dir;
    const fs::path assets = dir.Path() / "assets";
    fs::copy(CANDLES_ASSET_DIR, assets, fs::copy_options::recursive);
    testsupport::WriteText(assets / "levels" / "level_01.json", m.level);
    const fs::path remote = dir.Path() / "remote_config.json";
    // A short loading screen, and no shop or brand popup in the way.
    testsupport::WriteText(remote, R"({"android_loading_duration": 0.5,
      "shop_force_land_start": 1000, "brand_name_level": 1000})");
    const fs::path shot = Folder(exe) / (std::string(m.name) + ".png");
    fs::remove(shot);
    char dt[32];
    std::snprintf(dt, sizeof dt, "%.7f", m.dt);
    // The software rasteriser on this thread only (see WindowRunTest).
    const std::string command =
        std::string("LP_NUM_THREADS=0 xvfb-run -a -s '-screen 0 1280x1400x24' ") + exe +
        " --window 720x1280 --autoplay --seed 1 --dt " + dt + " --frames " +
        std::to_string(m.frames) + " --assets " + assets.string() + " --remote-config " +
        remote.string() + " --data-dir " + (dir.Path() / "data").string() + " --screenshot " +
        shot.string() + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::cout << "[ picture  ] " << shot.string() << "\n";
    return testsupport::LoadScreenPicture(shot);
  }

  const char* exe = nullptr;
};

TEST_P(ArtScreenshotsTest, ShowsTheMoment) {
  const Moment& m = GetParam();
  const Picture picture = Shoot(m);
  ASSERT_TRUE(picture.Loaded()) << "no screenshot of " << m.name;
  ASSERT_EQ(picture.width, 720);
  ASSERT_EQ(picture.height, 1280);
  EXPECT_GT(testsupport::DistinctColours(picture), 1000u) << "a blank or flat picture";
  ExpectHudOnTop(picture, m.hud);
  m.check(picture);
}

constexpr double kRun = 1.0 / 15;  // a step of the run: the stations come up within seconds
constexpr double kEnd = 0.1;       // a step of the level end

const Rgb kVest{1.0f, 0.47f, 0.08f};

void RunnerInView(const Picture& p) {
  EXPECT_GT(Share(p, {300, 870, 420, 960}, NearHue(ToHsv(kVest).hue, 12, 0.6f)), 0.04f)
      << "no worker in a hi-vis vest behind the chain";
}

const Moment kMoments[] = {
    {"run-long-chain", Level(kLongChain, 160), kRun, 80, Hud::Run,
     [](const Picture& p) {
       RunnerInView(p);
       // The chain ahead of the worker: candles in the pools' red and blue.
       const Box chain{300, 420, 420, 760};
       EXPECT_GT(Share(p, chain, NearHue(355, 14, 0.35f)), 0.03f) << "no red wax layers";
       EXPECT_GT(Share(p, chain, NearHue(215, 14, 0.35f)), 0.03f) << "no blue wax layers";
       // Scenery beside the track: the meadow's and the trees' greens.
       EXPECT_GT(Share(p, {0, 330, 120, 700}, NearHue(105, 30, 0.25f)), 0.4f) << "no scenery";
     }},
    {"wax-pool", Level(kPool, 120), kRun, 34, Hud::Run,
     [](const Picture& p) {
       // The liquid on both sides of the chain is the pool's own red.
       const auto red = NearHue(355, 12, 0.35f);
       EXPECT_GT(Share(p, {130, 630, 300, 720}, red), 0.6f) << "the pool's left half";
       EXPECT_GT(Share(p, {420, 630, 590, 720}, red), 0.6f) << "the pool's right half";
       // Glossy: bright swells and darker wax at the walls, not one flat red.
       std::set<int> shades;
       for (int x = 130; x < 300; x += 3) {
         const Hsv c = ToHsv(p.At(x, 680));
         if (HueDistance(c.hue, 355) < 14) shades.insert(int(c.value * 40));
       }
       EXPECT_GE(shades.size(), 5u) << "the wax shows no shading";
       RunnerInView(p);
     }},
    {"glitter-shower", Level(Station("glitter_shower"), 120), kRun, 30, Hud::Run,
     [](const Picture& p) {
       // The lavender frame and the strewn floor.
       EXPECT_GT(Share(p, {0, 200, 720, 900}, NearHue(275, 20, 0.25f)), 0.02f) << "no frame";
       RunnerInView(p);
     }},
    {"mould-door", Level(Station("mould_door"), 120), kRun, 30, Hud::Run,
     [](const Picture& p) {
       // The pink frame and sign, the press's warning stripes.
       EXPECT_GT(Share(p, {0, 150, 720, 900}, NearHue(340, 15, 0.3f)), 0.02f) << "no pink frame";
       EXPECT_GT(Share(p, {0, 150, 720, 900}, NearHue(45, 10, 0.7f, 0.7f)), 0.003f)
           << "no warning stripes";
       RunnerInView(p);
     }},
    {"packaging-zone", Level(Station("packaging_zone"), 120), kRun, 30, Hud::Run,
     [](const Picture& p) {
       EXPECT_GT(Share(p, {0, 150, 720, 900}, NearHue(350, 12, 0.6f)), 0.003f) << "no ribbons";
       EXPECT_GT(Share(p, {0, 150, 720, 900}, NearHue(220, 15, 0.5f)), 0.01f) << "no frame";
       RunnerInView(p);
     }},
    {"burning-zone", Level(AfterAPool("burning_zone"), 120), kRun, 42, Hud::Run,
     [](const Picture& p) {
       // Embers and flames: bright orange and yellow.
       EXPECT_GT(Share(p, {40, 740, 680, 900}, NearHue(30, 15, 0.6f, 0.75f)), 0.025f)
           << "no glow of fire";
       RunnerInView(p);
     }},
    {"melting-zone", Level(Station("melting_zone"), 120), kRun, 32, Hud::Run,
     [](const Picture& p) {
       // The molten puddle's red and the heaters over it.
       EXPECT_GT(Share(p, {60, 500, 660, 900}, NearHue(5, 12, 0.45f)), 0.15f) << "no molten wax";
       RunnerInView(p);
     }},
    {"saw-and-knife", Level(kCutters, 120), kRun, 28, Hud::Run,
     [](const Picture& p) {
       // Warning yellow of the saw's rails and motor and the knife's clamps.
       EXPECT_GT(Share(p, {100, 250, 720, 800}, NearHue(45, 10, 0.7f, 0.7f)), 0.002f)
           << "no warning yellow";
       RunnerInView(p);
     }},
    {"crusher", Level(Station("crusher"), 120), kRun, 30, Hud::Run,
     [](const Picture& p) {
       EXPECT_GT(Share(p, {0, 150, 720, 900}, NearHue(45, 10, 0.7f, 0.7f)), 0.003f)
           << "no warning stripes on the ram";
       RunnerInView(p);
     }},
    {"street", Level(kLevelEnd, 64), kEnd, 52, Hud::LevelEnd,
     [](const Picture& p) {
       // The stores' purple signs.
       EXPECT_GT(Share(p, {0, 400, 720, 1100}, NearHue(260, 20, 0.35f)), 0.01f) << "no stores";
     }},
    {"tower", Level(kLevelEnd, 64), kEnd, 66, Hud::LevelEnd,
     [](const Picture& p) {
       // The banknotes' green in the middle, rising against the wall.
       EXPECT_GT(Share(p, {300, 250, 420, 1000}, NearHue(110, 25, 0.2f)), 0.2f)
           << "no tower of notes";
     }},
    {"rewarded-video", Level(kLevelEnd, 64), kEnd, 100, Hud::None,
     [](const Picture& p) {
       // Down the left edge the panel's gradient: it spans many shades, and never steps
       // by more than noise between one row and the next (no bands).
       float first = p.At(12, 20).g, last = p.At(12, p.height - 20).g;
       EXPECT_GT(std::fabs(first - last), 30 / 255.0f) << "no gradient";
       float worst = 0;
       for (int y = 21; y < p.height - 20; ++y) {
         worst = std::max(worst, std::fabs(p.At(12, y).g - p.At(12, y - 1).g));
       }
       EXPECT_LE(worst, 3.5f / 255.0f) << "the gradient shows bands";
     }},
};

INSTANTIATE_TEST_SUITE_P(Moments, ArtScreenshotsTest, testing::ValuesIn(kMoments),
                         [](const testing::TestParamInfo<Moment>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });

}  // namespace
