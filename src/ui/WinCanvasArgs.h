#pragma once
#include <string>

/// What the level-complete card shows. Pictures and meshes are named by asset.
struct WinCanvasArgs {
  int achievedScore = 0;
  int totalScore = 0;
  bool isHighScore = false;
  std::string renderedMesh;
  std::string rarityImage;
  float lastFillAmount = 0;
  float fillAmount = 0;
  bool candleOfferClaimable = false;
  std::string glitterOfferImage;
  std::string glitterRarityImage;
  bool glitterClaimable = false;
  bool wickClaimable = false;
};
