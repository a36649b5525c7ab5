/*
 * Runs one wall layer from grey to lit and back to rest. The generator fills in the texts and the
 * grey look; later ActivateRoutine starts LightUp, which leans the block forward and then waits
 * for the flag set by LayerPassed.
 */
#include "levelend/LevelEndWallLayer.h"

#include <charconv>

#include "core/widgets/FeedbackManager.h"
#include "platform/NumberText.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Text3D.h"
#include "platform/tween/Tweens.h"

void LevelEndWallLayer::Awake() {
  // A manager handed over before waking is kept, which spares the scene search.
  if (!_feedbackManager)
    _feedbackManager = engine::World::Current().FindObjectOfType<FeedbackManager>();
}

void LevelEndWallLayer::SetFeedbackManager(FeedbackManager* feedback) {
  _feedbackManager = feedback;
}

void LevelEndWallLayer::SetTitleText(std::string_view title) {
  if (titleTextField) titleTextField->SetText(title);
}

std::string LevelEndWallLayer::ScoreMarkup(int score, float spacing) {
  // The shortest form that reads back as the same float: "3", "2.5", never "3.000000".
  char number[32];
  // Only the characters up to written.ptr belong to the number. Score 120 at spacing 2.5 becomes
  // 120 inside an mspace tag of 2.5.
  const auto written = engine::ToChars(number, number + sizeof number, spacing);
  std::string markup = "<mspace=";
  markup.append(number, written.ptr);
  markup += '>';
  markup += std::to_string(score);
  markup += "</mspace>";
  return markup;
}

void LevelEndWallLayer::SetScore(int score) {
  _score = score;
  if (scoreTextField) scoreTextField->SetText(ScoreMarkup(score, textCharacterSpacing));
}

void LevelEndWallLayer::SetMaterial(const std::shared_ptr<engine::Material>& material) {
  // A missing material leaves the present look in place.
  if (wallRenderer && material) wallRenderer->SetSharedMaterial(material);
}

void LevelEndWallLayer::SwitchToColoredMaterial() { SetMaterial(coloredMaterial); }
void LevelEndWallLayer::SwitchToGreyMaterial() { SetMaterial(greyMaterial); }
void LevelEndWallLayer::SwitchToGoldMaterial() { SetMaterial(goldMaterial); }

void LevelEndWallLayer::ActivateRoutine() {
  if (_activatedRoutine) return;
  // Set before the sequence starts, so nothing it calls can start it a second time.
  _activatedRoutine = true;
  StartCoroutine(LightUp());
}

engine::Routine LevelEndWallLayer::LightUp() {
  if (_feedbackManager) _feedbackManager->PlayWallLayerFeedback();
  SwitchToColoredMaterial();
  engine::Vec3 forward = transform().LocalPosition();
  forward.z = tweenForwardAmount;
  engine::DOLocalMove(transform(), forward, tweenForwardDuration);
  // The lean gets its full time even if the layer is already passed, so the two moves do not pull
  // against each other.
  co_await engine::WaitForSeconds{tweenForwardDuration};
  while (!_layerPassed) co_await engine::WaitForSeconds{kPassedPollSeconds};
  // The position is read afresh and only z changes; rest is local z 0, since GenerateWall places
  // each copy at the wall's own z.
  engine::Vec3 back = transform().LocalPosition();
  back.z = 0;
  engine::DOLocalMove(transform(), back, tweenBackDuration);
}
