/*
 * Loads a fixed table of brand fonts and hands them out by index, as a font family and as a UI
 * font built on it. The first request for either loads the whole table, while the count and names
 * load nothing. A font that isn't installed keeps its place and uses the default family, so the
 * indices don't shift between machines. An index outside the table gives an empty name or a null
 * pointer.
 */
#include "levelend/BrandFonts.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/Log.h"
#include "platform/text/FontFace.h"
#include "platform/text/FontFamily.h"
#include "platform/text/Utf8.h"
#include "platform/ui/FamilyFont.h"

namespace BrandFonts {
namespace {

// A row's position is the index kept in the save record, so reordering rows would change the font
// of saved brands.
struct FontFiles {
  const char* name;
  const char* folder;
  const char* regular;
  const char* bold;
};

// Index 0 is the game's own font, so a brand that never picked one looks like the game.
constexpr FontFiles kFonts[] = {
    {"Comfortaa", "comfortaa", nullptr, nullptr},
    {"DejaVu Sans", "dejavu", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"DejaVu Serif", "dejavu", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"},
    {"DejaVu Sans Mono", "dejavu", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"},
};
constexpr int kCount = int(std::size(kFonts));

std::shared_ptr<engine::FontFamily> LoadFamily(const FontFiles& font) {
  // A row without a regular file stands for the game's own font.
  if (!font.regular) return engine::FontFamily::Default();
  std::shared_ptr<engine::FontFace> regular =
      engine::FontFamily::FindInstalledFace(font.folder, font.regular);
  if (!regular) {
    engine::Log::Warning(std::string("brand font ") + font.name + " (" + font.regular +
                         ") is not installed; names in it use the game's font");
    return engine::FontFamily::Default();
  }
  return std::make_shared<engine::FontFamily>(
      std::move(regular), engine::FontFamily::FindInstalledFace(font.folder, font.bold));
}

struct Loaded {
  std::vector<std::shared_ptr<engine::FontFamily>> families;
  std::vector<std::shared_ptr<engine::UIFont>> uiFonts;
};

// Loaded on first use and kept for the process: the faces hold the glyph atlases.
const Loaded& All() {
  static const Loaded loaded = [] {
    Loaded out;
    for (const FontFiles& font : kFonts) {
      std::shared_ptr<engine::FontFamily> family = LoadFamily(font);
      // The UI font takes its copy of the pointer before the next line moves `family` away.
      out.uiFonts.push_back(family ? std::make_shared<engine::FamilyFont>(family) : nullptr);
      out.families.push_back(std::move(family));
    }
    return out;
  }();
  return loaded;
}

bool InRange(int index) { return index >= 0 && index < kCount; }

}  // namespace

int Count() { return kCount; }

std::string_view Name(int index) { return InRange(index) ? kFonts[index].name : ""; }

std::shared_ptr<engine::FontFamily> Family(int index) {
  return InRange(index) ? All().families[size_t(index)] : nullptr;
}

std::shared_ptr<engine::UIFont> UIFont(int index) {
  return InRange(index) ? All().uiFonts[size_t(index)] : nullptr;
}

std::vector<std::shared_ptr<engine::FontFamily>> Families() { return All().families; }
std::vector<std::shared_ptr<engine::UIFont>> UIFonts() { return All().uiFonts; }

float FittedSize(std::string_view name, float sizeForShortNames) {
  constexpr size_t kFullSizeLength = 8;
  // Up to 8 code points keep the full size; 12 at size 36 give 36 * 8 / 12 = 24. The minimum also
  // prevents division by zero for an empty name.
  const size_t length = std::max(kFullSizeLength, engine::Utf8::CountCodePoints(name));
  return sizeForShortNames * float(kFullSizeLength) / float(length);
}

}  // namespace BrandFonts
