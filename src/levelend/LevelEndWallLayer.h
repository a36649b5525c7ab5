#pragma once
// One layer of the score wall: a block with a score and maybe a title. It lights up (grey to
// coloured, a lean towards the camera) when the money tower reaches it, and slides back once
// the tower has climbed past it.
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/render/Material.h"

namespace engine {
class MeshRenderer;
class Text3D;
}  // namespace engine
class FeedbackManager;

class LevelEndWallLayer : public engine::Component {
  ENGINE_COMPONENT(LevelEndWallLayer)

 public:
  /// How often a lit layer looks whether the tower has passed it: a poll, not a frame hook,
  /// since a thousand layers may be waiting.
  static constexpr float kPassedPollSeconds = 0.1f;

  engine::Ref<engine::Text3D> titleTextField;
  engine::Ref<engine::Text3D> scoreTextField;
  engine::Ref<engine::MeshRenderer> wallRenderer;
  std::shared_ptr<engine::Material> greyMaterial;
  std::shared_ptr<engine::Material> goldMaterial;
  std::shared_ptr<engine::Material> coloredMaterial;
  float textCharacterSpacing = 3;    // points per score character
  float tweenForwardAmount = -0.6f;  // local z of a lit layer; the camera looks along +z
  float tweenForwardDuration = 0.25f;
  float tweenBackDuration = 0.35f;

  void Awake() override;

  void SetTitleText(std::string_view title);
  void SetScore(int score);
  float GetScore() const { return float(_score); }
  void SwitchToColoredMaterial();
  void SwitchToGreyMaterial();
  void SwitchToGoldMaterial();
  /// Starts the light-up sequence, once in the layer's life.
  void ActivateRoutine();
  void LayerPassed() { _layerPassed = true; }

  bool IsActivated() const { return _activatedRoutine; }
  bool IsPassed() const { return _layerPassed; }
  /// The generator hands every copy the feedback facade it found once, instead of each of a
  /// thousand layers searching the scene.
  void SetFeedbackManager(FeedbackManager* feedback);

  /// The score mark-up: every digit advances by `spacing` points.
  static std::string ScoreMarkup(int score, float spacing);

 private:
  engine::Routine LightUp();
  void SetMaterial(const std::shared_ptr<engine::Material>& material);

  engine::Ref<FeedbackManager> _feedbackManager;
  bool _activatedRoutine = false;
  bool _layerPassed = false;
  int _score = 0;
};
