#pragma once
// Rich-text mark-up of labels and 3D texts, split into runs of one style each.
//
// Known tags (names in any case): <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name> or <#RRGGBB>,
// </color>; <size=N> (points), <size=N%> and <size=Nem> (of the base size), <size=+N> and
// <size=-N> (from the current size), </size>; <mspace=N> (points) or <mspace=Nem>, </mspace>;
// <b>, </b>, <i>, </i>; <br> (a line break). Tags nest. A closing tag with nothing open is
// dropped. Anything else between < and >, and a known tag with a bad value, is shown as
// written. Text is UTF-8; tags are ASCII, so multi-byte characters pass through untouched.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace engine {

struct TextRun {
  std::string text;  // visible characters, UTF-8
  Color color;
  float size = 36;      // points
  float monospace = 0;  // forced advance per character in points; 0: the font's own
  bool bold = false;
  bool italic = false;
};

namespace RichText {

/// Runs of `text` in reading order, starting from the base colour and size. Consecutive
/// characters of one style share a run; no run is empty.
std::vector<TextRun> Parse(std::string_view text, const Color& baseColor = {1, 1, 1, 1},
                           float baseSize = 36);
/// The visible characters only (what Parse's runs spell together).
std::string Strip(std::string_view text);
/// Named colours that <color=name> knows ("red", "white", ...); false for others.
bool NamedColor(std::string_view name, Color& out);

}  // namespace RichText

/// Code points of UTF-8 text, for glyph lookup. A malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
