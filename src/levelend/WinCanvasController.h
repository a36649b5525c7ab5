#pragma once
// The level-complete card: counts the earnings up, swings the multiplier arrow, fills the
// offer bar and presents a completed offer.
#include <string>

#include "platform/Component.h"

class GameSettings;

class WinCanvasController : public engine::Component {
  ENGINE_COMPONENT(WinCanvasController)

 public:
  GameSettings* gameSettings = nullptr;

  void SetAlpha(float alpha);
  void SetAndShowScore(int scoreAchieved, int totalScore, bool isHighScore);
  /// Meshes and pictures are named by asset; an empty mesh name shows no offer.
  void SetItemOfferDetails(const std::string& renderedMesh, const std::string& rewardedOfferRarity,
                           float lastFillAmount, float fillAmount, bool candleOfferClaimable,
                           const std::string& glitterOfferImage,
                           const std::string& glitterRarityImage, bool glitterOfferClaimable,
                           bool wickClaimable);
  /// Stops the arrow and returns the multiplier of the zone it stopped in.
  int GetMultiplier();
  void HideRewardedOfferUI();
  void OnNextClicked();
};
