#pragma once
// What the upgrades and the shop ask of the level attempt, without knowing the session
// coordinator above them: the session implements it and the scene wiring hands it over.
#include "core/Items.h"

struct SaveData;

class ProgressionSession {
 public:
  virtual ~ProgressionSession() = default;

  virtual int GetMoney() const = 0;
  /// The save record the attempt plays on.
  virtual const SaveData& Record() const = 0;
  /// With `forOffer` the level counter of `candleType`'s mode, else the record's level.
  virtual int GetCurrentLevel(bool forOffer, Items::CandleTypes candleType) const = 0;
  /// Shows `coinAmount` as the player's money after the shop spent some: on the heads-up
  /// panel and on the upgrade buttons (what they can still buy).
  virtual void SetCoin(int coinAmount) = 0;
  // An upgrade the player cannot pay for: a rewarded video pays for the step.
  virtual void OnStackUpgradeRewardedClicked() = 0;
  virtual void OnBonusUpgradeRewardedClicked() = 0;
  /// A shop item unlocked by a rewarded video: the video plays, and when it finishes the
  /// item whose offer ends at `levelEnd` is claimed and the shop refreshed.
  virtual void OnItemRewardedClicked(int levelEnd, int index, Enums::ItemTypes type) = 0;
};
