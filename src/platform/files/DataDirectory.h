#pragma once
// Where the game keeps the player's files: `--data-dir DIR` when given, else the XDG data
// home ($XDG_DATA_HOME, or ~/.local/share) followed by the game's id.
#include <filesystem>

namespace engine {

class DataDirectory {
 public:
  static inline constexpr const char* kGameId = "candle-runner";

  static const std::filesystem::path& Path();
  /// Sets the directory for this process (the command line's --data-dir, or a test's).
  static void Set(std::filesystem::path path);
  /// The default location, from the environment.
  static std::filesystem::path Default();

  /// Creates the directory and tries a write in it. When that fails, logs one clear error
  /// line for the whole game and remembers it, so the save file, the preferences and the
  /// analytics keep their own failures to debug lines instead of each repeating it.
  static bool CheckWritable();
  static bool KnownUnwritable();
};

}  // namespace engine
