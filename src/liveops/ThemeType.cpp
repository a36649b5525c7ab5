/*
 * Turns themes into text and back through one switch; parsing tries kThemeTypes in turn, so a
 * theme missing there would not parse.
 */
#include "liveops/ThemeType.h"

namespace StudioVarnel {

std::string_view ThemeName(ThemeType theme) {
  switch (theme) {
    case ThemeType::normal_theme:
      return "normal_theme";
    case ThemeType::halloween_theme:
      return "halloween_theme";
    case ThemeType::christmas_theme:
      return "christmas_theme";
    case ThemeType::valentines_theme:
      return "valentines_theme";
    case ThemeType::spring_break_theme:
      return "spring_break_theme";
  }
  // Reached only by a value outside the enumerators, such as 9 cast to the type.
  return "normal_theme";
}

std::optional<ThemeType> ParseThemeName(std::string_view name) {
  for (ThemeType theme : kThemeTypes) {
    if (ThemeName(theme) == name) return theme;
  }
  return std::nullopt;
}

}  // namespace StudioVarnel
