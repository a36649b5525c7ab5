#pragma once
// The game's typeface: a regular and a bold face. The default family is Comfortaa, with
// DejaVu Sans where Comfortaa is not installed, found by path when first asked for.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/FontFace.h"

namespace engine {

class FontFamily {
 public:
  /// Both faces may be the same; `bold` null reuses the regular face.
  FontFamily(std::shared_ptr<FontFace> regular, std::shared_ptr<FontFace> bold);

  FontFace& Face(bool bold) const { return bold ? *_bold : *_regular; }
  FontFace& Regular() const { return *_regular; }

  /// The process-wide family, looked up once in the system font folders. Null (with one
  /// error line naming what was looked for) when neither Comfortaa nor DejaVu is there;
  /// texts are then not drawn, and measuring gives zero sizes.
  static std::shared_ptr<FontFamily> Default();
  /// The lookup behind Default, in the given font folders (each searched as
  /// <dir>/comfortaa/Comfortaa-*.ttf and <dir>/dejavu/DejaVuSans*.ttf, and the same without the
  /// subfolder). Logs the files it chose, or an error when nothing was found.
  static std::shared_ptr<FontFamily> Find(const std::vector<std::filesystem::path>& fontDirs);
  /// A face installed as <dir>/<folder>/<file> or <dir>/<file> in one of SystemFontDirs;
  /// null when it is not there (or, with a log line, cannot be read).
  static std::shared_ptr<FontFace> FindInstalledFace(const char* folder, const char* file);
  /// The folders Default searches: /usr/share/fonts/truetype, /usr/share/fonts, and
  /// $CANDLES_FONT_DIR first when set.
  static std::vector<std::filesystem::path> SystemFontDirs();

 private:
  std::shared_ptr<FontFace> _regular;
  std::shared_ptr<FontFace> _bold;
};

}  // namespace engine
