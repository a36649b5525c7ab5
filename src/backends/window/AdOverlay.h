#pragma once
// The simulated ad network on screen: an interstitial is a full-screen panel with a countdown
// and a close button; a rewarded video a panel with a countdown and a skip button (the video
// reports Skipped), and a close button once the countdown has run out (Finished); the banner
// a strip at the bottom that opens a full-screen page when tapped.
//
// The simulated video ends by itself when its time is up, so the countdown runs to the start
// of a short end card (the last EndCardSeconds of the ad) that carries the close button.
//
// Presses reach it from the mouse (Press) or by name from scripts (HandleControls):
// "AdCloseButton", "AdSkipButton", "AdBanner", "AdBannerCloseButton".
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/RichText.h"
#include "platform/text/FontFamily.h"
#include "platform/ui/UIDrawList.h"

namespace window {

class AdOverlay {
 public:
  static constexpr const char* kCloseButton = "AdCloseButton";
  static constexpr const char* kSkipButton = "AdSkipButton";
  static constexpr const char* kBanner = "AdBanner";
  static constexpr const char* kBannerCloseButton = "AdBannerCloseButton";

  explicit AdOverlay(std::shared_ptr<engine::FontFamily> fonts) : _fonts(std::move(fonts)) {}

  /// Appends what the ad network shows now to `list` (in its screen pixels) and remembers
  /// where its buttons are for the next presses.
  void Build(engine::UIDrawList& list);
  /// A press at `pixel` (origin bottom-left). True when the ad took it: the game must not
  /// see it. A full-screen ad takes every press.
  bool Press(const engine::Vec2& pixel);
  /// Presses by name (from a script).
  void HandleControls(const std::vector<std::string>& pressed);
  /// True while an ad or the banner's page covers the screen.
  static bool CoversScreen();
  /// Seconds of a rewarded video left before its end card (0 once the card shows).
  static float VideoSecondsLeft();
  /// Length of a rewarded video's end card for an ad of `duration` seconds.
  static float EndCardSeconds(float duration) { return std::min(1.0f, duration * 0.3f); }

 private:
  struct Hit {
    std::string name;
    engine::Vec2 min, max;
  };
  void Activate(const std::string& name);
  void Rect(engine::UIDrawList& list, engine::Vec2 min, engine::Vec2 max,
            const engine::Color& color);
  void Label(engine::UIDrawList& list, const std::string& text, engine::Vec2 centre, float size,
             const engine::Color& color, bool bold = false);
  void Button(engine::UIDrawList& list, const char* name, const std::string& label,
              engine::Vec2 min, engine::Vec2 max, const engine::Color& color);
  void Panel(engine::UIDrawList& list, const engine::Vec2& screen, const engine::Color& top,
             const engine::Color& bottom);

  std::shared_ptr<engine::FontFamily> _fonts;
  std::vector<Hit> _hits;
  std::vector<engine::TextRun> _runs;
  float _unit = 1;
  // The banner stays on screen through play: its quads are made once per screen size.
  std::vector<engine::UIQuad> _banner;
  engine::Vec2 _bannerScreen{0};
};

}  // namespace window
