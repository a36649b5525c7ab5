#pragma once
// The fonts a brand name can be shown in, by font index. The naming popup and the sign in
// the world both take their fonts from here, so an index saved from the popup names the
// same typeface on the sign. Indices are saved with the brand: only ever add to the end.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class FontFamily;
class UIFont;
}  // namespace engine

namespace BrandFonts {

/// How many fonts there are; the same whatever is installed.
int Count();
/// What a font is called, for logs ("" out of range).
std::string_view Name(int index);
/// The 3D-text family of a font. A font whose files are missing gives the game's default
/// family instead (so indices never shift); null out of range or when no font is installed.
std::shared_ptr<engine::FontFamily> Family(int index);
/// The same font for UI texts; null where Family is null.
std::shared_ptr<engine::UIFont> UIFont(int index);

/// Every family, by index (for the sign's and the popup's font lists).
std::vector<std::shared_ptr<engine::FontFamily>> Families();
std::vector<std::shared_ptr<engine::UIFont>> UIFonts();

/// A text size that keeps a name of up to eight characters at `sizeForShortNames` and shrinks
/// longer ones so that every name fills about the same width.
float FittedSize(std::string_view name, float sizeForShortNames);

}  // namespace BrandFonts
