#pragma once
// The admin panel's screen, drawn for a phone and built inactive under the game's canvas:
// three display switches, the season's theme, the level and chain-level fields, a message line,
// save, and reset with its confirmation. Control names are in AdminPanel::k*.
#include "platform/GameObject.h"

class AdminManager;

namespace AdminPanel {
inline constexpr const char* kPanel = "AdminPanel";
inline constexpr const char* kGreenScreenButton = "AdminGreenScreenButton";
inline constexpr const char* kFogButton = "AdminFogButton";
inline constexpr const char* kBackgroundButton = "AdminBackgroundButton";
inline constexpr const char* kThemeButton = "AdminThemeButton";
inline constexpr const char* kLevelField = "AdminLevelField";
inline constexpr const char* kChainField = "AdminChainField";
inline constexpr const char* kSaveButton = "AdminSaveButton";
inline constexpr const char* kResetButton = "AdminResetButton";
inline constexpr const char* kResetConfirmButton = "AdminResetConfirmButton";
inline constexpr const char* kResetCancelButton = "AdminResetCancelButton";
inline constexpr const char* kCloseButton = "AdminCloseButton";
inline constexpr const char* kMessage = "AdminMessage";

/// Builds the panel under `canvas` and hands its parts to `admin`.
void Build(engine::GameObject& canvas, AdminManager& admin);
/// The theme switch's row, added when admin mode turns out to be on (a scene without it
/// stays as it was).
void AddThemeRow(AdminManager& admin);
}  // namespace AdminPanel
