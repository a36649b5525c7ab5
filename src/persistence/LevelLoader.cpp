/*
 * Decides which level template to play and loads the scene for it. Awake must run before
 * InitLevelSequence, because the template count it stores bounds both the sequence check and the
 * choice. CalculateLevel maps the saved level number to a template and stores it in
 * `lastPlayedUniqueLevel`, from which TemplateIndex serves the prefab, background and fog lookups.
 * LoadNextLevel does the bookkeeping for the finished level and then goes through
 * LoadCurrentLevel, while ReloadLevel repeats only the scene load and so keeps the chosen
 * template.
 */
#include "persistence/LevelLoader.h"

#include <algorithm>
#include <set>

#include "core/GameSettings.h"
#include "core/publisher/AttributionTracker.h"
#include "core/publisher/Kestrine.h"
#include "core/publisher/RemoteConfig.h"
#include "core/publisher/ReviewPrompt.h"
#include "core/widgets/PopupManager.h"
#include "persistence/LevelSequenceData.h"
#include "persistence/LevelTemplates.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystem.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataDirectory.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"

using engine::PlayerPrefs;

namespace {
// A sequence is usable when it has room for the wrap-around and names only our templates.
bool IsUsableSequence(const std::vector<int>& sequence, int templateCount, std::string* why) {
  // CalculateLevel takes a remainder by size - 1, which a single entry would make a division by
  // zero.
  if (sequence.size() < 2) {
    *why = "it has fewer than two levels";
    return false;
  }
  for (int n : sequence) {
    if (n < 1 || n > templateCount) {
      *why = "it names level template " + std::to_string(n) + ", which does not exist";
      return false;
    }
  }
  return true;
}
}  // namespace

void LevelLoader::Awake() {
  // Counted once here, so templates added later do not widen the sequence check or the choice
  // until Awake runs again.
  _uniqueLevelCount = static_cast<int>(TemplateCount());
  PlayerPrefs::SetInt("Session_Played_Level_Count", 1);
}

void LevelLoader::InitLevelSequence() {
  std::string remote = RemoteConfig::GetInstance().Get("new_level_sequence", "");
  std::optional<LevelSequenceData> chosen;
  if (!remote.empty()) {
    chosen = LevelSequenceData::FromJsonText(remote, "remote \"new_level_sequence\"");
    // This text stands when parsing fails, because the `||` then skips the check that would
    // overwrite it.
    std::string why = "it does not parse";
    if (!chosen || !IsUsableSequence(chosen->levelSequence, _uniqueLevelCount, &why)) {
      // A bad remote value must not strand the player: fall back to the shipped file.
      engine::Log::Warning("remote \"new_level_sequence\" ignored: " + why);
      chosen.reset();
    }
  }
  if (!chosen) {
    chosen = levelSequenceFile.empty() ? SaveSystem::LoadLevelSequence(std::nullopt)
                                       : SaveSystem::LoadLevelSequenceFile(levelSequenceFile);
    std::string why;
    if (chosen && !IsUsableSequence(chosen->levelSequence, _uniqueLevelCount, &why)) {
      engine::Log::Warning("level sequence file ignored: " + why);
      chosen.reset();
    }
  }
  // When neither source is usable, `_levelNumbers` keeps what it already held.
  if (chosen) _levelNumbers = chosen->levelSequence;
}

void LevelLoader::CalculateLevel() {
  if (!_saveData) return;
  const int level = _saveData->levelNumber;
  const int n = _uniqueLevelCount;
  int chosen = 1;
  // Levels up to the template count play the templates in order without consulting the sequence.
  if (level <= n) {
    chosen = level;
  } else if (n == 1) {
    chosen = 1;
  } else {
    const int m = static_cast<int>(_levelNumbers.size());
    // Needs a sequence of at least two entries. The remainder wraps over all but the last one:
    // with 1000 entries, level 21 reads index 20, and level 1000 gives 999 % 999 = 0, the first
    // entry again.
    chosen = _levelNumbers[static_cast<size_t>((level - 1) % (m - 1))];
    engine::Log::Debug("level sequence picks template " + std::to_string(chosen));
  }
  levelNumberToLoad = chosen;
  // TemplateIndex reads this field, so the lookups follow the choice only once it is stored.
  _saveData->lastPlayedUniqueLevel = chosen;
}

void LevelLoader::LoadCurrentLevel() {
  CalculateLevel();
  if (_saveData) PlayerPrefs::SetInt("Last_Played_Level", _saveData->levelNumber);
  QueueColorPalettePopup();
  StartCoroutine(LoadLevelASyncRoutine());
}

bool LevelLoader::IsColorPalettePopupLevel(int level, int startLevel, int frequency, int shownCount,
                                           int showCount) {
  if (level < startLevel || shownCount >= showCount) return false;
  // Frequency 0 means the start level alone and has to be handled before the remainder below,
  // which would divide by it. Frequency -1 means every level from the start on. The cap on
  // showings above applies to all cases.
  if (frequency == 0) return level == startLevel;
  if (frequency == -1) return true;
  // With start level 5 and frequency 3 this accepts levels 5, 8, 11 and so on.
  return (level - startLevel) % frequency == 0;
}

void LevelLoader::QueueColorPalettePopup() const {
  if (!_gameSettings || !_gameSettings->colorPalettesEnabled || !_saveData) return;
  if (!_colorPalettePopupData || !PopupManager::Instance()) return;
  const GameSettings& s = *_gameSettings;
  const int shown =
      PlayerPrefs::GetInt(PopupManager::ShowCountKey(_colorPalettePopupData->popupID), 0);
  if (IsColorPalettePopupLevel(_saveData->levelNumber, s.colorPalettePopupStartLevel,
                               s.colorPalettePopupShowLevelFreq, shown,
                               s.colorPalettePopupShowCount)) {
    PopupManager::AddPopup(*_colorPalettePopupData);
  }
}

void LevelLoader::ReloadLevel() { StartCoroutine(LoadLevelASyncRoutine()); }

engine::Routine LevelLoader::LoadLevelASyncRoutine() {
  engine::World& world = engine::World::Current();
  std::shared_ptr<engine::AsyncOperation> op =
      world.scenes().LoadSceneAsync(numberOfNoneLevelScene);
  if (!op) co_return;
  _loading = true;
  // Only the first load shows the loading screen and keeps a minimum duration; later ones just
  // wait for the scene.
  if (!_firstOpen) {
    while (!op->IsDone()) co_await engine::NextFrame{};
    _loading = false;
    co_return;
  }
  if (loadingCanvas) loadingCanvas->SetActive(true);
  _firstOpen = false;
  // Holds the loaded scene back until the minimum time has passed; the loop below releases it.
  op->SetAllowSceneActivation(false);
  float elapsed = 0;
  const float minimum = RemoteConfig::GetInstance().GetFloat("android_loading_duration", 4.0f);
  for (;;) {
    if (op->Progress() >= 0.9f && elapsed >= minimum) {
      op->SetAllowSceneActivation(true);
      break;
    }
    // The bar shows whichever lags, loading or time: progress 0.9 after 1 of 4 seconds gives 0.25.
    // A minimum of zero or less counts the time part as full and avoids the division.
    _loadingSlider = std::min(op->Progress(), minimum > 0 ? elapsed / minimum : 1.0f);
    if (loadingSlider) loadingSlider->SetValue(_loadingSlider);
    co_await engine::NextFrame{};
    elapsed += engine::Time::DeltaTime();
  }
  _loadingSlider = 1;
  if (loadingSlider) loadingSlider->SetValue(1);
  while (!op->IsDone()) co_await engine::NextFrame{};
  _loading = false;
}

void LevelLoader::LoadNextLevel() {
  if (!_saveData) return;
  // Read as already advanced: level - 1 is reported as the completed one, and nothing here raises
  // the number, so the save must be updated before this call.
  const int level = _saveData->levelNumber;
  if (level - 1 == RemoteConfig::GetInstance().GetInt("rate_us_level", 2)) RequestReview();
  if (level % 10 == 0 && level >= 10 && level <= 50) {
    // Levels 10, 20, 30, 40 and 50 map to tokens 0 to 4.
    size_t milestone = static_cast<size_t>(level / 10 - 1);
    if (milestone < milestoneTokens.size()) {
      AttributionTracker::TrackEvent(milestoneTokens[milestone]);
    } else {
      engine::Log::Warning("no attribution token for level " + std::to_string(level));
    }
  }
  constexpr int kMaxCount = GameSettings::kMaxCounter;
  const int added = PlayerPrefs::GetInt("Add_Custom_Level_Value", 0);
  const int sessionCount = PlayerPrefs::GetInt("Session_Played_Level_Count", 1, 0, kMaxCount);
  // A non-zero value was left by an earlier call in another mode and is used up here, so this call
  // does not raise the session count. It must be read before the mode check below can set it
  // again.
  if (added != 0) {
    PlayerPrefs::SetInt("Add_Custom_Level_Value", 0);
  } else {
    PlayerPrefs::SetInt("Session_Played_Level_Count", sessionCount + 1);
  }
  const Items::CandleTypes mode =
      currentCandleMode ? currentCandleMode() : Items::CandleTypes::CORE_LOOP;
  if (mode != Items::CandleTypes::CORE_LOOP) PlayerPrefs::SetInt("Add_Custom_Level_Value", -1);
  const std::string playedKey = "Level_Played_" + Items::Name(mode);
  // The default is 1, so the first completion in a mode stores 2.
  PlayerPrefs::SetInt(playedKey, PlayerPrefs::GetInt(playedKey, 1, 0, kMaxCount) + 1);
  Kestrine::Event(Items::Name(mode) + "_level_completed", level - 1);
  LoadCurrentLevel();
}

void LevelLoader::CloseLoadingScreen() {
  if (loadingCanvas) loadingCanvas->SetActive(false);
}

size_t LevelLoader::TemplateIndex() const {
  int unique = _saveData ? _saveData->lastPlayedUniqueLevel : 1;
  // Template numbers start at 1 and indices at 0. A saved number can exceed the current template
  // count, and playing the first template keeps the lookups in range.
  if (unique < 1 || unique > static_cast<int>(TemplateCount())) {
    engine::Log::Warning("level template " + std::to_string(unique) +
                         " does not exist; playing the first");
    return 0;
  }
  return static_cast<size_t>(unique - 1);
}

size_t LevelLoader::TemplateCount() const {
  // `levelTemplates` takes precedence; the prefab list counts only without it, and GetLevelPrefab
  // chooses its source the same way.
  return levelTemplates ? levelTemplates->Count() : levelPrefabs.size();
}

engine::GameObject* LevelLoader::GetLevelPrefab() const {
  // TemplateIndex returns 0 even when there are no templates, so the empty case has to be caught
  // before indexing.
  if (TemplateCount() == 0) return nullptr;
  if (levelTemplates) return levelTemplates->Get(TemplateIndex());
  return levelPrefabs[TemplateIndex()].Get();
}

int LevelLoader::GetLevel() const { return _saveData ? _saveData->levelNumber : 1; }

std::string LevelLoader::GetCurrentBackground() const {
  size_t i = TemplateIndex();
  // The background list may be shorter than the templates; a template without an entry gets an
  // empty string.
  return i < levelBackgrounds.size() ? levelBackgrounds[i] : std::string();
}

engine::Color LevelLoader::GetCurrentFogColor() const {
  size_t i = TemplateIndex();
  return i < fogColors.size() ? fogColors[i] : engine::Color{};
}

void LevelLoader::RequestReview() {
  // The callback captures nothing, so it does not depend on this loader still existing when it is
  // called.
  ReviewPrompt::RequestReviewFlow([](bool ok, const ReviewPrompt::ReviewInfo& info) {
    if (ok) ReviewPrompt::LaunchReviewFlow(info);
  });
}

// Opens with 1 to n in order, then appends passes that each shuffle templates 3 to n, so 1 and 2
// occur only in the opening run.
std::vector<int> LevelLoader::GenerateLevelSequence(int levelCount) {
  const int n = levelCount;
  std::vector<int> sequence(1000, 0);
  int j = 0;
  for (int i = 0; i < n && j < 1000; ++i) sequence[static_cast<size_t>(j++)] = i + 1;
  int prev = n;
  // The division drops less than one pass, which the opening run makes up: for n = 5, 5 + 333 * 3
  // = 1004 covers all 1000 entries. The check on j discards the surplus.
  const int passes = n > 2 ? 1000 / (n - 2) : 0;
  for (int pass = 0; pass < passes; ++pass) {
    std::set<int> used;
    for (int k = 0; k < n - 2; ++k) {
      if (j >= 1000) continue;
      bool anyLeft = false;
      // Without this search the draw below would loop forever when every candidate is used or
      // equals the previous template.
      for (int c = 3; c <= n && !anyLeft; ++c) anyLeft = c != prev && !used.count(c);
      if (!anyLeft) {
        // Only with three templates: the one candidate always follows itself.
        engine::Log::Warning("level sequence: no template can follow " + std::to_string(prev) +
                             " without repeating; repeating it");
        sequence[static_cast<size_t>(j++)] = prev;
        continue;
      }
      int c = 0;
      do {
        // Redraws until the template is new to this pass and differs from the one before. `prev`
        // carries over between passes, so the seam between two passes does not repeat either.
        c = engine::Random::Range(3, n + 1);
      } while (c == prev || used.count(c));
      used.insert(c);
      sequence[static_cast<size_t>(j++)] = c;
      prev = c;
    }
  }
  engine::Log::Debug("level sequence filled to " + std::to_string(j));
  return sequence;
}

std::vector<int> LevelLoader::WriteLevelSequenceToFile(int uniqueLevelCount) {
  std::vector<int> sequence = GenerateLevelSequence(uniqueLevelCount);
  LevelSequenceData data(sequence);
  auto path = engine::DataDirectory::Path() / "Saves" / "level_sequence.txt";
  // The folder must exist before the write. This call throws when it cannot be created, whereas a
  // failed write is only logged and the sequence is still returned.
  std::filesystem::create_directories(path.parent_path());
  auto result = engine::WriteFileAtomically(path, data.ToJsonText());
  if (!result.ok) engine::Log::Error("cannot write " + path.string() + ": " + result.error);
  return sequence;
}
