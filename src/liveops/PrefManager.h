#pragma once
// The theme module's values in the preference store. Booleans are stored as 1 and 0.
#include <string>

class PrefManager {
 public:
  static std::string ActiveTheme();  // "ActiveTheme", default "normal_theme"
  static void SetActiveTheme(const std::string& name);
  static bool IsThemeDevelopmentActive();
  static bool IsHalloweenEventEnded();
  static void SetIsHalloweenEventEnded(bool ended);
  static bool IsChristmasEventEnded();
  static void SetIsChristmasEventEnded(bool ended);
  static bool IsSummerEventActive();
};
