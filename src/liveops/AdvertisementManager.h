#pragma once
// The game's one front to the advertising service: starts it, shows the banner once it is
// ready, paces interstitials and shows rewarded videos for the reward flows.
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/publisher/VNRewardedAdResult.h"

class GameSettings;

class AdvertisementManager : public Singleton<AdvertisementManager> {
  ENGINE_COMPONENT(AdvertisementManager)

 public:
  const GameSettings* gameSettings = nullptr;  // lives for the process
  float lastInterstitialTime = 0;
  /// From the publisher settings: the service's application key and the tokens of the
  /// 10th, 20th and 30th finished rewarded video.
  std::string _appKey;
  std::vector<std::string> rewardedMilestoneTokens;
  /// The level the ad events report (minus one); the scene wiring asks the session. Unset,
  /// level 1.
  std::function<int()> currentLevel;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowBanner();
  void ShowInterstitial(int levelNo);
  bool IsInterstitialReady(int currentLevel) const;
  void ShowRewarded(std::function<void(VNRewardedAdResult)> callback);
  void SetLastAdTime();
  bool IsInitialized() const { return _initialized; }

 private:
  void Initialized();
  void CheckMultiplier(VNRewardedAdResult result);
  bool PacingAllows(int levelNo) const;  // the first three tests
  int CurrentLevelMinusOne() const;

  bool _initialized = false;
};
