/*
 * Builds the score wall by copying one layer template upwards. GenerateWall checks the template,
 * compares the spacing with the tuning, then gives each copy its place, score, grey look and
 * perhaps a title. The returned list is in height order, which lets LevelEndWall use a layer's
 * index as its height in spacings.
 */
#include "levelend/LevelEndWallGenerator.h"

#include <cassert>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/GameSettings.h"
#include "core/widgets/FeedbackManager.h"
#include "levelend/LevelEndWallLayer.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {
constexpr int kDefaultLayers = 1000;
}

int LevelEndWallGenerator::LayerCount() const {
  // Without settings the wall is still built, at the default size and without titles.
  if (!gameSettings) return kDefaultLayers;
  const int wanted = gameSettings->levelEndWallGenerationCount;
  if (wanted < 1) {
    engine::Log::Warning("score wall: a layer count of " + std::to_string(wanted) +
                         " is no wall; building one layer");
    return 1;
  }
  if (wanted > kMaxLayers) {
    engine::Log::Warning("score wall: " + std::to_string(wanted) +
                         " layers would stall the load; " + "building " +
                         std::to_string(kMaxLayers));
    return kMaxLayers;
  }
  return wanted;
}

std::vector<engine::Ref<LevelEndWallLayer>> LevelEndWallGenerator::GenerateWall() {
  std::vector<engine::Ref<LevelEndWallLayer>> layers;
  assert(wallPrefab && wallPrefab->GetComponent<LevelEndWallLayer>() &&
         "the wall's layer template is missing or has no LevelEndWallLayer");
  assert(splitYDistance > 0 && scoreDifference > 0 &&
         int64_t(scoreDifference) * kMaxLayers <= INT_MAX &&
         "layer spacing and score step must be positive, and the top score must fit an int");
  // Asserts are gone when NDEBUG is defined, so a missing template is tested again and gives an
  // empty wall.
  if (!wallPrefab) return layers;
  LevelEndWallLayer* prototype = wallPrefab->GetComponent<LevelEndWallLayer>();
  if (!prototype) return layers;

  int interval = 0;
  const std::vector<std::string>* titles = nullptr;
  if (gameSettings) {
    interval = gameSettings->levelEndTitleChangeScoreInterval;
    titles = &gameSettings->levelEndTitles;
    if (interval < 0) {
      engine::Log::Warning("score wall: title interval " + std::to_string(interval) +
                           " is negative; every layer takes the next title");
      interval = 0;
    }
    // The tower's rise over one layer's worth of score must equal the layer spacing, or it stops
    // beside the wrong label. With 0.1 per score and a step of 10 the rise is 1, matching spacing
    // 1; 0.12 would give 1.2 and a warning. The wall is built with its own spacing either way.
    const float towerSplit = gameSettings->heightPerScore * float(scoreDifference);
    if (std::abs(towerSplit - splitYDistance) > 1e-4f * splitYDistance) {
      engine::Log::Warning("score wall: heightPerScore " +
                           std::to_string(gameSettings->heightPerScore) + " raises the tower " +
                           std::to_string(towerSplit) + " per layer, not " +
                           std::to_string(splitYDistance) + ": the labels will not match");
    }
  }

  engine::World& world = engine::World::Current();
  // Every copy carries the facade from its template, so no layer has to search the scene.
  prototype->SetFeedbackManager(world.FindObjectOfType<FeedbackManager>());

  const int count = LayerCount();
  const engine::Vec3 origin = transform().Position();
  // Starting one interval below zero makes the first layer due for a title at once. With interval
  // 50 and step 10, titles go to the layers showing 10, 60, 110 and so on.
  _lastTitledScore = -interval;
  _titleIndex = 0;
  layers.reserve(size_t(count));
  for (int i = 0; i < count; ++i) {
    const engine::Vec3 at{origin.x, origin.y + splitYDistance * float(i), origin.z};
    engine::GameObject& copy =
        world.Instantiate(*wallPrefab, at, engine::IdentityRotation, &transform());
    LevelEndWallLayer& layer = *copy.GetComponent<LevelEndWallLayer>();
    // The bottom layer shows one step, not zero.
    const int score = scoreDifference * (i + 1);
    // The subtraction is done in 64 bits because a very large interval makes the starting value so
    // negative that an int would overflow.
    if (titles && size_t(_titleIndex) < titles->size() &&
        int64_t(score) - _lastTitledScore >= interval) {
      layer.SetTitleText((*titles)[size_t(_titleIndex)]);
      _lastTitledScore = score;
      ++_titleIndex;
    }
    layer.SetScore(score);
    layer.SwitchToGreyMaterial();
    layers.emplace_back(layer);
  }
  return layers;
}

void LevelEndWallGenerator::OnDestroy() {
  // A template this wall does not own is left to its owner.
  if (ownsWallPrefab && wallPrefab) engine::World::Current().Destroy(*wallPrefab);
}
