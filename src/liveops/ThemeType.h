#pragma once
// The five looks of the game's seasons. Stored under "ActiveTheme" by the enumerator's name.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace StudioVarnel {

enum class ThemeType : uint8_t {
  normal_theme = 0,
  halloween_theme = 1,
  christmas_theme = 2,
  valentines_theme = 3,
  spring_break_theme = 4,
};

inline constexpr std::array<ThemeType, 5> kThemeTypes = {
    ThemeType::normal_theme, ThemeType::halloween_theme, ThemeType::christmas_theme,
    ThemeType::valentines_theme, ThemeType::spring_break_theme};

std::string_view ThemeName(ThemeType theme);
/// The theme of that enumerator name; none for any other text.
std::optional<ThemeType> ParseThemeName(std::string_view name);

}  // namespace StudioVarnel
