/*
 * Draws the simulated adverts over the game's draw list and turns presses on them into calls on
 * the advertisement manager. Build appends quads for the current ad, the full-screen banner page
 * or the banner strip, in that order of precedence, and records a hit rectangle for every control
 * it draws. Press looks a point up in those rectangles, so it works on what the last Build drew,
 * while HandleControls takes control names directly. Both end in Activate, which checks the
 * manager's state again before most actions.
 */
#include "backends/window/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "core/publisher/VNAdvertisementManager.h"
#include "platform/text/TextLayout.h"

namespace window {
namespace {

using engine::Color;
using engine::Vec2;
using Ad = VNAdvertisementManager::Ad;

const Color kWhite{1, 1, 1, 1};
const Color kInk{0.16f, 0.13f, 0.25f, 1};
const Color kAccent{1.0f, 0.55f, 0.25f, 1};
const Color kCalm{0.36f, 0.3f, 0.62f, 1};

// Rounds up, so 2.1 seconds read as 3 and 0 appears only when the time has run out.
std::string Countdown(float seconds) {
  return std::to_string(int(std::ceil(std::max(0.0f, seconds))));
}

}  // namespace

bool AdOverlay::CoversScreen() {
  const VNAdvertisementManager& ads = VNAdvertisementManager::Instance();
  return ads.CurrentAd() != Ad::None || ads.IsBannerFullScreen();
}

// The end card is the last part of the ad's time and is taken off here. With an end card of 5
// seconds, 12 seconds left give 7 of video, and 3 left give 0, when the reward countdown is over.
float AdOverlay::VideoSecondsLeft() {
  const VNAdvertisementManager& ads = VNAdvertisementManager::Instance();
  if (ads.CurrentAd() != Ad::Rewarded) return 0;
  return std::max(0.0f, ads.SecondsLeft() - EndCardSeconds(ads.Simulation().adDuration));
}

void AdOverlay::Rect(engine::UIDrawList& list, Vec2 min, Vec2 max, const Color& color) {
  engine::UIQuad quad;
  quad.min = min;
  quad.max = max;
  quad.color = color;
  list.quads.push_back(std::move(quad));
}

// The layout's quads are moved by centre, so the text is placed around that point. Without fonts
// the label is left out and the shapes around it still appear.
void AdOverlay::Label(engine::UIDrawList& list, const std::string& text, Vec2 centre, float size,
                      const Color& color, bool bold) {
  if (!_fonts) return;
  static engine::TextLayout layout;
  // One run is reused for every label, so each of its fields set below must be written each time
  // or the previous label's value would show.
  _runs.resize(1);
  _runs[0].text = text;
  _runs[0].size = size * _unit;
  _runs[0].color = color;
  _runs[0].bold = bold;
  engine::LayoutText(*_fonts, _runs, {}, layout);
  for (const engine::GlyphQuad& g : layout.quads) {
    engine::UIQuad quad;
    quad.min = g.min + centre;
    quad.max = g.max + centre;
    quad.uvMin = g.uvMin;
    quad.uvMax = g.uvMax;
    quad.color = g.color;
    quad.texture = g.texture;
    list.quads.push_back(std::move(quad));
  }
}

// The lip is a darker copy shifted down by 6 units and drawn first, so the face covers all but its
// lower edge. The hit rectangle takes in both.
void AdOverlay::Button(engine::UIDrawList& list, const char* name, const std::string& label,
                       Vec2 min, Vec2 max, const Color& color) {
  const Vec2 lip(0, 6 * _unit);
  Rect(list, min - lip, max - lip, Color{color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1});
  Rect(list, min, max, color);
  Label(list, label, (min + max) * 0.5f, 34, kWhite, true);
  _hits.push_back({name, min - lip, max});
}

void AdOverlay::Panel(engine::UIDrawList& list, const Vec2& screen, const Color& top,
                      const Color& bottom) {
  // A soft vertical gradient: strips of a few pixels, each less than one step of colour from
  // the next, which the sprites' dithering blends into a smooth ramp.
  const int bands = std::max(64, int(screen.y / 4));
  // Each band takes the colour at its middle. A screen 1080 pixels high gets 270 bands of 4
  // pixels; one 200 high gets the minimum of 64.
  for (int i = 0; i < bands; ++i) {
    const float y0 = screen.y * float(i) / bands;
    const float y1 = screen.y * float(i + 1) / bands;
    Rect(list, {0, y0}, {screen.x, y1}, Color::Lerp(bottom, top, (float(i) + 0.5f) / bands));
  }
}

// The list's screenSize must be set before the call, as all positions and sizes follow from it.
void AdOverlay::Build(engine::UIDrawList& list) {
  // Cleared on every build, so a control that is no longer drawn can no longer be pressed.
  _hits.clear();
  const VNAdvertisementManager& ads = VNAdvertisementManager::Instance();
  const Vec2 screen = list.screenSize;
  // Sizes are in units of a 720-wide portrait layout, limited by height on wide screens: 1080 by
  // 1920 gives 1.5, and 1920 by 1080 gives 607.5 / 720, about 0.84.
  _unit = std::min(screen.x, screen.y * 0.5625f) / 720.0f;
  const float u = _unit;
  const Vec2 mid = screen * 0.5f;
  const Ad ad = ads.CurrentAd();

  if (ad != Ad::None) {
    const float left = ads.SecondsLeft();
    const float duration = std::max(0.01f, ads.Simulation().adDuration);
    const bool rewarded = ad == Ad::Rewarded;
    Panel(list, screen, rewarded ? Color{0.98f, 0.72f, 0.45f, 1} : Color{0.55f, 0.78f, 0.98f, 1},
          rewarded ? Color{0.85f, 0.35f, 0.42f, 1} : Color{0.38f, 0.33f, 0.7f, 1});
    // The "advert": a card with a candle on it.
    const Vec2 card(520 * u, 560 * u);
    Rect(list, mid - card * 0.5f + Vec2(0, 60 * u), mid + card * 0.5f + Vec2(0, 60 * u),
         Color{1, 1, 1, 0.92f});
    const float cx = mid.x, base = mid.y - 80 * u;
    Rect(list, {cx - 60 * u, base}, {cx + 60 * u, base + 220 * u}, Color{0.96f, 0.55f, 0.62f, 1});
    Rect(list, {cx - 60 * u, base + 70 * u}, {cx + 60 * u, base + 140 * u},
         Color{0.99f, 0.85f, 0.45f, 1});
    Rect(list, {cx - 4 * u, base + 220 * u}, {cx + 4 * u, base + 250 * u}, kInk);
    Rect(list, {cx - 12 * u, base + 252 * u}, {cx + 12 * u, base + 292 * u}, kAccent);
    Label(list, "Candle Emporium", {mid.x, mid.y + 280 * u}, 44, kInk, true);
    Label(list, rewarded ? "Watch to earn your bonus" : "Light up your day", {mid.x, base - 50 * u},
          30, kCalm);
    Label(list, rewarded ? "Rewarded video" : "Advertisement", {mid.x, screen.y - 90 * u}, 36,
          kWhite, true);

    if (rewarded) {
      // Progress of the video along the bottom of the card.
      const float video = duration - EndCardSeconds(duration);
      const float videoLeft = VideoSecondsLeft();
      // With 25 seconds of video and 10 left, the bar is 1 - 10 / 25 = 0.6 full. An ad with no
      // video part shows a full bar instead of dividing by zero.
      const float done = video > 0 ? engine::Clamp01(1 - videoLeft / video) : 1;
      const Vec2 barMin(mid.x - 240 * u, mid.y - 250 * u),
          barMax(mid.x + 240 * u, barMin.y + 18 * u);
      Rect(list, barMin, barMax, Color{1, 1, 1, 0.45f});
      Rect(list, barMin, {barMin.x + (barMax.x - barMin.x) * done, barMax.y}, kAccent);
      // Skip and Close share one place, and the switch between them uses the same value that
      // Activate tests before it closes a rewarded ad.
      if (videoLeft > 0) {
        Label(list, "Reward in " + Countdown(videoLeft), {mid.x, barMin.y - 45 * u}, 32, kWhite,
              true);
        Button(list, kSkipButton, "Skip", {mid.x - 130 * u, 90 * u}, {mid.x + 130 * u, 180 * u},
               kCalm);
      } else {
        Button(list, kCloseButton, "Close", {mid.x - 130 * u, 90 * u}, {mid.x + 130 * u, 180 * u},
               Color{0.3f, 0.7f, 0.4f, 1});
      }
    } else {
      Label(list, "Closes in " + Countdown(left), {mid.x, 135 * u}, 32, kWhite, true);
      const Vec2 corner(screen.x - 40 * u, screen.y - 40 * u);
      Button(list, kCloseButton, "X", corner - Vec2(90 * u), corner, kInk);
    }
    // Returning here keeps the banner and its hit rectangle out while an ad is up.
    return;
  }

  if (ads.IsBannerFullScreen()) {
    Panel(list, screen, Color{0.9f, 0.95f, 1, 1}, Color{0.7f, 0.8f, 0.95f, 1});
    Label(list, "Candle Emporium", {mid.x, mid.y + 120 * u}, 52, kInk, true);
    Label(list, "Sponsored page", {mid.x, mid.y + 40 * u}, 30, kCalm);
    const Vec2 corner(screen.x - 40 * u, screen.y - 40 * u);
    Button(list, kBannerCloseButton, "X", corner - Vec2(90 * u), corner, kInk);
    return;
  }

  if (ads.IsBannerShown()) {
    const float height = 100 * u;
    // The strip's quads depend only on the screen size, so they are laid out again only when that
    // changes. They are copied into the list below, not moved, to stay usable for the next frame.
    if (_bannerScreen != screen) {
      engine::UIDrawList banner;
      Rect(banner, {0, 0}, {screen.x, height}, Color{0.14f, 0.12f, 0.22f, 0.94f});
      Rect(banner, {16 * u, 28 * u}, {76 * u, 72 * u}, kAccent);
      Label(banner, "AD", {46 * u, 50 * u}, 22, kWhite, true);
      Label(banner, "Candle Emporium - tap to see more", {mid.x + 40 * u, height * 0.5f}, 26,
            kWhite);
      _banner = std::move(banner.quads);
      _bannerScreen = screen;
    }
    list.quads.insert(list.quads.end(), _banner.begin(), _banner.end());
    _hits.push_back({kBanner, {0, 0}, {screen.x, height}});
  }
}

// Names can also arrive through HandleControls, without the button being on screen, so the ad's
// state is checked here and not left to what was drawn.
void AdOverlay::Activate(const std::string& name) {
  VNAdvertisementManager& ads = VNAdvertisementManager::Instance();
  if (name == kCloseButton) {
    // A rewarded video closes only once its countdown has run out; before that the
    // player can only skip it.
    if (ads.CurrentAd() == Ad::Interstitial ||
        (ads.CurrentAd() == Ad::Rewarded && VideoSecondsLeft() <= 0)) {
      ads.CloseCurrentAd();
    }
  } else if (name == kSkipButton) {
    if (ads.CurrentAd() == Ad::Rewarded) ads.SkipCurrentAd();
  } else if (name == kBanner) {
    // The strip leads to its full page only while no other ad is running.
    if (ads.CurrentAd() == Ad::None) ads.OpenBannerFullScreen();
  } else if (name == kBannerCloseButton) {
    ads.DismissBannerFullScreen();
  }
}

// Returns true when the overlay has used the press. A miss is still used up while an ad or the
// banner page covers the screen, so it does not count as a press on the game beneath.
bool AdOverlay::Press(const Vec2& pixel) {
  for (const Hit& hit : _hits) {
    if (pixel.x >= hit.min.x && pixel.y >= hit.min.y && pixel.x <= hit.max.x &&
        pixel.y <= hit.max.y) {
      Activate(hit.name);
      return true;
    }
  }
  return CoversScreen();
}

void AdOverlay::HandleControls(const std::vector<std::string>& pressed) {
  for (const std::string& name : pressed) {
    // The list may hold names of the game's own controls, which are passed over here.
    if (name == kCloseButton || name == kSkipButton || name == kBanner ||
        name == kBannerCloseButton) {
      Activate(name);
    }
  }
}

}  // namespace window
