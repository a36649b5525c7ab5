#pragma once
// The order in which level templates are played once every template has been played:
// {"levelSequence":[1,2,3,...]}, the form of the shipped sequence file, of the remote
// "new_level_sequence" and of the authoring output.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LevelSequenceData {
  std::vector<int> levelSequence;

  LevelSequenceData() = default;
  explicit LevelSequenceData(std::vector<int> levelSequence)
      : levelSequence(std::move(levelSequence)) {}

  /// Compact JSON.
  std::string ToJsonText() const;
  /// Nothing, with a log line naming `context`, unless `text` is an object whose
  /// "levelSequence" is an array of integers. Template numbers are not checked here: only
  /// the level loader knows how many templates exist.
  static std::optional<LevelSequenceData> FromJsonText(const std::string& text,
                                                       std::string_view context);

  bool operator==(const LevelSequenceData&) const = default;
};
