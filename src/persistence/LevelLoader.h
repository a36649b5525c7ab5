#pragma once
// Chooses the level template for the player's level number and loads the game scene for
// it: templates in authored order first, then the stored level sequence. Lives with the
// persistent root for the whole process.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Items.h"
#include "core/PopupData.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"

class GameSettings;
class LevelTemplates;
class PersistentManagerRoot;

namespace engine {
class Slider;
}
struct SaveData;

class LevelLoader : public engine::Component {
  ENGINE_COMPONENT(LevelLoader)

 public:
  engine::Ref<PersistentManagerRoot> persistentManagerRoot;
  int numberOfNoneLevelScene = 2;
  std::vector<engine::Ref<engine::GameObject>> levelPrefabs;
  /// When set, the templates come from here, built as they are played, and levelPrefabs
  /// is not read.
  std::shared_ptr<LevelTemplates> levelTemplates;
  std::vector<std::string> levelBackgrounds;
  std::vector<engine::Color> fogColors;
  engine::Ref<engine::GameObject> loadingCanvas;
  engine::Ref<engine::Slider> loadingSlider;  // the loading screen's progress bar
  /// The shipped level-sequence file (a path); empty when the game ships none.
  std::string levelSequenceFile;
  int levelNumberToLoad = -1;
  const GameSettings* _gameSettings = nullptr;  // lives for the process
  /// Milestone tokens for levels 10, 20, 30, 40 and 50, from the publisher settings.
  std::vector<std::string> milestoneTokens;
  /// The live candle mode, asked when a level is counted; the scene wiring sets it to the
  /// custom events' mode. Unset, every level counts for the normal game.
  std::function<Items::CandleTypes()> currentCandleMode;
  /// The colour-palette popup, queued at a level load when the palette rules say so.
  std::shared_ptr<const PopupData> _colorPalettePopupData;

  void Awake() override;

  void InitLevelSequence();
  void SetSaveData(std::shared_ptr<SaveData> saveData) { _saveData = std::move(saveData); }
  void CalculateLevel();
  void LoadCurrentLevel();
  void LoadNextLevel();
  void ReloadLevel();
  void CloseLoadingScreen();
  /// The template for the current record, or null when there are no templates.
  engine::GameObject* GetLevelPrefab() const;
  int GetLevel() const;
  std::string GetCurrentBackground() const;
  engine::Color GetCurrentFogColor() const;
  void RequestReview();

  const std::vector<int>& LevelNumbers() const { return _levelNumbers; }
  float LoadingSliderValue() const { return _loadingSlider; }
  bool IsLoading() const { return _loading; }

  /// Whether level `level` queues the palette popup, shown `shownCount` times of at most
  /// `showCount`, from `startLevel` every `frequency` levels (0: the start level only, -1:
  /// every level).
  static bool IsColorPalettePopupLevel(int level, int startLevel, int frequency, int shownCount,
                                       int showCount);

  /// A sequence of 1000 template numbers: 1 ... levelCount, then passes over 3 ... levelCount
  /// in random order where no template follows itself.
  static std::vector<int> GenerateLevelSequence(int levelCount);
  /// Writes a generated sequence to Saves/level_sequence.txt in the data directory.
  static std::vector<int> WriteLevelSequenceToFile(int uniqueLevelCount);

 private:
  engine::Routine LoadLevelASyncRoutine();
  void QueueColorPalettePopup() const;
  size_t TemplateIndex() const;
  size_t TemplateCount() const;

  std::shared_ptr<SaveData> _saveData;
  int _uniqueLevelCount = 0;
  bool _firstOpen = true;
  bool _loading = false;
  float _loadingSlider = 0;
  std::vector<int> _levelNumbers{1, 1};
};
