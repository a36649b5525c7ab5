#pragma once
// The level-complete card: counts the earnings up, swings the multiplier arrow, fills the
// offer bar and presents a completed offer.
#include <cstdint>
#include <string>
#include <vector>

#include "levelend/LevelEndSession.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class GameSettings;
class RenderTextureController;

class WinCanvasController : public engine::Component {
  ENGINE_COMPONENT(WinCanvasController)

 public:
  GameSettings* gameSettings = nullptr;

  // Timings of the card itself.
  float winCanvasFadeInDuration = 0.6f;
  float achievedScoreLerpDuration = 1.1f;
  float totalScoreUpScale = 1.2f;
  int totalScoreUpScaleLoopCount = 6;  // half-cycles
  float totalScoreUpScaleTime = 0.25f;
  float totalScoreLerpDuration = 1;
  // The crystals that fly from the card to the money panel.
  int crystalCount = 0;
  float crystalTweenTime = 0.6f;
  float crystalInterval = 0.1f;
  float crystalMoveToTargetDelay = 0.2f;
  float crystalWaitForAlphaDuration = 0.15f;
  float crystalEndToFadeOutTime = 0.15f;
  engine::Ref<engine::RectTransform> crystalTarget;  // the money panel's icon
  engine::Ref<engine::Transform> currencyPanel;      // pulses while the money counts
  engine::Ref<engine::Text> totalScoreText;
  engine::Ref<engine::Image> crystalPrefab;  // its place is where the crystals start

  engine::Ref<engine::Text> achievedScoreText;
  engine::Ref<engine::Text> loseItText;
  engine::Ref<engine::CanvasGroup> winCanvasGroup;
  engine::Ref<engine::CanvasGroup> highScoreCanvasGroup;
  engine::Ref<engine::RectTransform> multiplierArrowImage;  // its local x picks the zone
  engine::Ref<engine::Text> multipliedScore;
  engine::Ref<engine::Image> offerImage;          // filled
  engine::Ref<engine::Image> unfilledOfferImage;  // filled
  engine::Ref<engine::Text> offerPercent;
  float arrowTweenTourDuration = 1;  // seconds from one end of the bar to the other
  engine::Ref<engine::GameObject> rewardedOfferCanvas;
  engine::Ref<engine::Image> rewardedOfferImage;
  engine::Ref<engine::Image> rewardedOfferRarityImage;
  engine::Ref<engine::GameObject> loseItButton;
  engine::Ref<engine::GameObject> rewardedLoseItButton;
  engine::Ref<engine::GameObject> blocker;
  engine::Ref<RenderTextureController> renderTextureController;
  engine::InterfaceRef<LevelEndSession> session;  // pays for the card's videos
  engine::Ref<engine::GameObject> renderImageObj;

  /// Half the bar: the arrow swings between -kArrowReach and +kArrowReach.
  static constexpr float kArrowReach = 200;
  /// The multiplier of an arrow at local x: x5 in the middle, x3 beside it, x2 at the ends.
  static int CalculateMultiplier(float arrowX);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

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
  /// The multiplier's and the completed offer's claim buttons: a rewarded video through
  /// the session.
  void OnMultiplierClicked();
  void OnOfferClaimClicked();

  engine::Routine LoseItButtonAppearanceRoutine();
  engine::Routine RewardedLoseItButtonAppearanceRoutine();

 private:
  engine::Routine ArrowRoutine();
  engine::Routine AppearanceRoutine(int scoreAchieved, int totalScore);
  engine::Routine CrystalRoutine();
  engine::Routine WaitForVideoRoutine(engine::Ref<engine::CanvasGroup> group);
  void MoveArrow(float x, float duration);
  void PresentOffer(const std::string& renderedMesh, const std::string& rarity, bool candle,
                    const std::string& glitterImage, const std::string& glitterRarity, bool glitter,
                    bool wick);
  void ShowPreview(const std::string& renderedMesh, const std::string& rarity);
  void SetPercent(float fill);
  void SetRarity(const std::string& rarity);
  float LoseItDelay() const;

  std::vector<engine::Ref<engine::Image>> _crystals;
  bool _arrowTurning = true;
  bool _left = false;  // TAKE was pressed
  engine::Tween _arrowMoveTween;
  int _rawScore = 0;
  int64_t _shownMultiplied = -1;  // what multipliedScore shows, to write it only on change
};
