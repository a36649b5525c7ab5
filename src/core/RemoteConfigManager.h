#pragma once
// Overwrites a chosen set of tuning values with remote configuration values when it is
// created, so the publisher can tune the game without a new build. Keys the remote side
// leaves out keep the tuning asset's value, except six that fall back to fixed values.
//
// Bad remote JSON (a value that does not parse, an upgrade table whose count is negative or
// larger than its arrays, store details missing an array, a palette price list that does
// not parse, holds a negative price other than -1 or prices fewer palettes than the tuning
// asset's list) is logged with its key and the tuning asset's value stays.
#include <optional>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/publisher/RemoteConfig.h"
#include "platform/Component.h"

class RemoteConfigManager : public engine::Component {
  ENGINE_COMPONENT(RemoteConfigManager)

 public:
  /// An upgrade table as the remote side sends it: {"count":3,"costs":[0,100,250],
  /// "values":[1,1.2,1.5]}; row i costs costs[i] and gives values[i].
  struct UpgradeConfig {
    int count = 0;
    std::vector<int> costs;
    std::vector<float> values;

    /// Nothing, and `error` says why, unless the text is an object with all three keys of
    /// the right kinds and 0 <= count <= the length of each array.
    static std::optional<UpgradeConfig> CreateFromJson(const std::string& jsonString,
                                                       std::string* error = nullptr);
  };

  RemoteConfigManager() = default;
  explicit RemoteConfigManager(GameSettings* settings) : gameSettings(settings) {}

  GameSettings* gameSettings = nullptr;  // the process's tuning asset

  /// The overrides themselves, for any settings object: the command line prints the
  /// settings after them without building a scene.
  static void Apply(GameSettings& settings, RemoteConfig& config = RemoteConfig::GetInstance());

 protected:
  void Awake() override;
};
