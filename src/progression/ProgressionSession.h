#pragma once
// What the upgrades and the shop ask of the level attempt, without knowing the session
// coordinator above them: the session implements it and the scene wiring hands it over.

struct SaveData;

class ProgressionSession {
 public:
  virtual ~ProgressionSession() = default;

  virtual int GetMoney() const = 0;
  /// The save record the attempt plays on.
  virtual const SaveData& Record() const = 0;
  // An upgrade the player cannot pay for: a rewarded video pays for the step.
  virtual void OnStackUpgradeRewardedClicked() = 0;
  virtual void OnBonusUpgradeRewardedClicked() = 0;
};
