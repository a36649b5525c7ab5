// Pictures of the moments of a level, drawn by the real renderer in a GL context on a
// virtual display while the bot plays level 2 with a long starting chain: the run with its
// chain, the store street, the money tower's rise, the best-score view and the card. They
// are written to screenshots/level-moments/ under the test's working folder, to be looked
// at; the test checks that each is a full picture of its moment.
#include <gtest/gtest.h>

#include "backends/window/gl/Gl.h"
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <stb_image_write.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "VirtualDisplay.h"
#include "backends/headless/AutoplayBot.h"
#include "backends/window/AdOverlay.h"
#include "backends/window/gl/GlDriver.h"
#include "backends/window/gl/Renderer.h"
#include "core/widgets/CameraRaiser.h"
#include "flow/GameBoot.h"
#include "flow/SessionManager.h"
#include "movement/FrontStackMovementManager.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/camera/CameraBrain.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/text/FontFamily.h"
#include "platform/ui/UISystem.h"
#include "support/FrameTime.h"
#include "support/TempDataDirectory.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;
using testsupport::kDt;

// The bot plays until the card shows; then nobody presses, so the card stays in view.
class BotUntilTheCard final : public engine::InputSource {
 public:
  void Poll(double realTime, engine::InputState& state) override {
    SessionManager* session = SessionManager::Instance();
    if (session && session->LevelEndCardShown()) return;
    bot.Poll(realTime, state);
  }
  AutoplayBot bot;
};

class LevelMomentsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("LP_NUM_THREADS", "0", 1);  // one drawing thread, as the other window tests
    display = new testsupport::VirtualDisplay();
    glfwReady = display->Ready() && glfwInit();
  }
  static void TearDownTestSuite() {
    if (glfwReady) glfwTerminate();
    glfwReady = false;
    delete display;
    display = nullptr;
  }
  void SetUp() override {
    if (!glfwReady) GTEST_SKIP() << "no Xvfb or no GLFW display for a GL context";
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    window = glfwCreateWindow(kWidth, kHeight, "moments", nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    glfwMakeContextCurrent(window);
    window::KeepGlDriverLoaded();
    int w = 0, h = 0;
    glfwGetFramebufferSize(window, &w, &h);
    framebuffer = {float(w), float(h)};
    std::string error;
    renderer = window::Renderer::Create(window::GlslDialect::Desktop330, &error);
    ASSERT_NE(renderer, nullptr) << error;
    ads = std::make_unique<window::AdOverlay>(engine::FontFamily::Default());

    // Level 2 with the longest starting chain, a best score above what it earns (so the
    // best-score view follows the rise), quick loading, no popup or interstitial of its own.
    testsupport::WriteText(
        data.Path() / "Saves" / "app_data.dat",
        R"({"levelNumber":2,"lastPlayedUniqueLevel":2,"playerHighScore":900,"coin":4200,)"
        R"("firstStackLevel":9,"storesBought":[0,1]})");
    testsupport::WriteText(data.Path() / "remote_config.json",
                           R"({"android_loading_duration": 0.2, "brand_name_level": 1000,
                               "shop_force_land_start": 1000, "first_interstitial_level": 1000})");
    engine::PlayerPrefs::ResetForTests();
    ASSERT_TRUE(game.Load(BootOptions{}, &error)) << error;
    world = std::make_unique<engine::World>();
    world->input().screenSize = framebuffer;
    world->SetInputSource(&input);
    game.Start();
  }
  void TearDown() override {
    world.reset();
    engine::PlayerPrefs::ResetForTests();
    ads.reset();
    renderer.reset();
    if (window) glfwDestroyWindow(window);
    window = nullptr;
  }

  // Draws the current frame as the window does and writes it; returns the number of
  // distinct colours in it.
  size_t Shoot(const std::filesystem::path& file) {
    engine::UIDrawList ui = engine::UISystem::Current().BuildDrawList(framebuffer);
    ui.screenSize = framebuffer;
    ads->Build(ui);
    renderer->DrawFrame(framebuffer, ui, float(world->clock().unscaledTime));
    const int w = int(framebuffer.x), h = int(framebuffer.y);
    const std::vector<uint8_t> pixels = renderer->ReadPixels(w, h);
    EXPECT_NE(stbi_write_png(file.c_str(), w, h, 4, pixels.data(), w * 4), 0) << file;
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4 * 7) {
      colours.insert(uint32_t(pixels[i]) << 16 | uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
    }
    return colours.size();
  }
  // Steps until `moment` holds (judged once the camera has arrived), then `settle` frames.
  bool StepTo(const std::function<bool()>& moment, int settle = 0, int maxFrames = 6000) {
    for (int i = 0; i < maxFrames; ++i) {
      world->Step(kDt);
      const engine::Camera* camera = engine::Camera::Main();
      const auto* brain =
          camera ? camera->gameObject().GetComponent<engine::CameraBrain>() : nullptr;
      if (brain && !brain->IsBlending() && moment()) {
        for (int s = 0; s < settle; ++s) world->Step(kDt);
        return true;
      }
    }
    return false;
  }
  static std::string View() {
    const CameraRaiser* raiser = engine::World::Current().FindObjectOfType<CameraRaiser>();
    return raiser ? raiser->LiveCamera() : "";
  }

  static inline testsupport::VirtualDisplay* display = nullptr;
  static inline bool glfwReady = false;
  GLFWwindow* window = nullptr;
  engine::Vec2 framebuffer{kWidth, kHeight};
  std::unique_ptr<window::Renderer> renderer;
  std::unique_ptr<window::AdOverlay> ads;
  testsupport::TempDataDirectory data;
  GameBoot game;
  BotUntilTheCard input;
  std::unique_ptr<engine::World> world;
  engine::LogCapture quiet;
};

TEST_F(LevelMomentsTest, EveryMomentOfALevelIsDrawnInFull) {
  const std::filesystem::path folder =
      std::filesystem::current_path() / "screenshots" / "level-moments";
  std::filesystem::create_directories(folder);
  struct Moment {
    const char* file;
    std::function<bool()> holds;
    int settle;
  };
  const std::vector<Moment> moments = {
      {"1-run-long-chain.png",
       [] {
         auto* stack = engine::World::Current().FindObjectOfType<FrontStackMovementManager>();
         return View() == "game" && stack && stack->GetStackableCount() >= 26;
       },
       0},
      {"2-street.png", [] { return View() == "business"; }, 30},
      {"3-tower.png", [] { return View() == "raising"; }, 40},
      {"4-best-score.png", [] { return View() == "highscore"; }, 0},
      {"5-card.png", [] { return SessionManager::Instance()->LevelEndCardShown(); }, 260},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.file);
    ASSERT_TRUE(StepTo(moment.holds, moment.settle)) << "the moment never came";
    const std::filesystem::path file = folder / moment.file;
    EXPECT_GT(Shoot(file), 150u) << "a blank or flat picture";
    std::printf("[ picture  ] %s\n", file.c_str());
  }
}

}  // namespace
