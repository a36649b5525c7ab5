#pragma once
// The publisher's advertising service, embedded as a simulated ad network (see
// AdSimulation): no network, no pictures, only the timing and the callbacks of the real
// thing, so the game's ad flows run and can be tested. Everything is delivered on the main
// thread: the ready event, closes and results come from the current world's timed
// sequences, never from inside init or a show call; "opened" is told at once, and the close
// and skip buttons below end the ad on the spot.
//
// A window may draw the ad on screen from CurrentAd(), SecondsLeft() and IsBannerShown(),
// with buttons for CloseCurrentAd() (the ad ran to its end) and SkipCurrentAd() (the player
// left it early).
#include <cstdint>
#include <functional>
#include <string>

#include "core/GameEvent.h"
#include "core/publisher/AdSimulation.h"
#include "core/publisher/VNRewardedAdResult.h"
#include "platform/Coroutine.h"

class VNAdvertisementManager {
 public:
  enum class Ad { None, Interstitial, Rewarded };

  static VNAdvertisementManager& Instance();

  /// Raised once, `readyDelay` game seconds after init.
  static inline GameEvent<> OnVarnelAdsSdkInitializedEvent;
  /// The banner opened its full-screen page (a tap on it), and that page was dismissed.
  static inline GameEvent<> OnBannerFullScreenOpenedEvent;
  static inline GameEvent<> OnBannerFullScreenDismissedEvent;

  /// Once per process, with the application key (publisher settings). Needs a world.
  void init(const std::string& appKey);
  void loadBanner();
  /// Keeps a loaded banner off the screen (a loading screen covers everything) until
  /// displayBanner; a banner loaded meanwhile waits too.
  void hideBanner();
  void displayBanner();

  bool isInterstitialReady() const;
  void showInterstitial();
  std::function<void()> onInterstitialAdOpenedEvent;
  std::function<void()> onInterstitialAdClosedEvent;

  bool isRewardedVideoAvailable() const;
  /// Reports to the `rewardedAdResultCallback` set when the video was shown, exactly once;
  /// a video that cannot be shown reports Failed in the next frame.
  void showRewardedVideo();
  std::function<void(VNRewardedAdResult)> rewardedAdResultCallback;

  // ---- the simulation --------------------------------------------------------------
  /// Replaces the simulation settings; before init this also keeps init from reading them
  /// from remote configuration.
  void SetSimulation(const AdSimulation& simulation);
  const AdSimulation& Simulation() const { return _simulation; }

  bool IsInitialized() const { return _ready; }
  const std::string& AppKey() const { return _appKey; }
  Ad CurrentAd() const { return _showing; }
  /// Real seconds until the ad on screen ends by itself; 0 when none is showing.
  float SecondsLeft() const;
  bool IsBannerShown() const { return _bannerShown && !_bannerHidden; }
  bool IsBannerFullScreen() const { return _bannerFullScreen; }

  /// Ends the ad on screen as if it had run to its end: an interstitial closes, a rewarded
  /// video reports the simulated result.
  void CloseCurrentAd();
  /// Ends the ad on screen early: an interstitial closes, a rewarded video reports Skipped.
  void SkipCurrentAd();
  /// A tap on the banner, and the close of the page it opened.
  void OpenBannerFullScreen();
  void DismissBannerFullScreen();

  /// Back to the state before init, with empty callback slots and the default simulation;
  /// listeners of the static events stay. For tests, which need a fresh network per world.
  void Reset();

 private:
  VNAdvertisementManager() = default;

  static engine::Routine Timer(VNAdvertisementManager& self, uint64_t show, float seconds);
  void StartShow(Ad ad);
  void EndShow(uint64_t show, bool skipped);
  void ReportRewarded(std::function<void(VNRewardedAdResult)> callback, VNRewardedAdResult result);

  AdSimulation _simulation;
  bool _simulationSet = false;
  std::string _appKey;
  bool _initCalled = false;
  bool _ready = false;
  uint64_t _generation = 0;  // moves on with Reset, so timers of an old network do nothing

  Ad _showing = Ad::None;
  uint64_t _show = 0;  // id of the ad on screen; moves on with every show and every end
  double _endsAt = 0;  // engine real time
  std::function<void(VNRewardedAdResult)> _pendingResult;

  bool _bannerShown = false;
  bool _bannerHidden = false;
  bool _bannerFullScreen = false;
};
