/*
 * Turns marked-up text into styled runs in one pass from left to right. Parse cuts the input into
 * literal stretches and tags and hands both to a Parser, which holds the current style and the
 * finished runs. Colour, size and spacing each have their own stack of saved values, so tags of
 * different kinds may overlap without upsetting each other. A tag that Apply refuses goes back
 * into the output as text.
 */
#include "platform/render/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/NumberText.h"
#include "platform/text/Utf8.h"

namespace engine {
namespace {

// Bold and italic are nesting depths, not flags: two bold tags opened and one closed leave a depth
// of 1, so the text stays bold.
struct Style {
  Color color;
  float size = 36;
  float monospace = 0;
  int bold = 0;
  int italic = 0;
};

bool SameStyle(const TextRun& run, const Style& s) {
  return run.color == s.color && run.size == s.size && run.monospace == s.monospace &&
         run.bold == (s.bold > 0) && run.italic == (s.italic > 0);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values other than EOF, which the bytes of multi-byte
  // characters would be where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
bool ParseHexColor(std::string_view v, Color& out) {
  if (v.empty() || v[0] != '#') return false;
  v.remove_prefix(1);
  const bool shortForm = v.size() == 3 || v.size() == 4;
  if (!shortForm && v.size() != 6 && v.size() != 8) return false;
  const size_t width = shortForm ? 1 : 2;
  // Alpha starts at 1 and keeps that when only three channels are written. "#F80" gives 15 * 17 =
  // 255, 8 * 17 = 136 and 0, so 1, 0.533 and 0.
  float channels[4] = {1, 1, 1, 1};
  for (size_t c = 0; c * width < v.size(); ++c) {
    int value = 0;
    for (size_t k = 0; k < width; ++k) {
      int d = HexDigit(v[c * width + k]);
      if (d < 0) return false;
      value = value * 16 + d;
    }
    if (shortForm) value *= 17;  // "F" means "FF"
    channels[c] = float(value) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

enum class Unit { Points, Percent, Em };

struct Amount {
  float value = 0;
  Unit unit = Unit::Points;
  char sign = 0;  // '+' or '-' when written
};

// Splits a value into sign, number and unit: "+4" gives the sign '+' and 4 points, "1.5em" gives
// 1.5 em and no sign. A suffix other than % or em fails, and callers then drop the half-filled
// result.
bool ParseAmount(std::string_view v, Amount& out) {
  if (v.empty()) return false;
  if (v[0] == '+' || v[0] == '-') {
    out.sign = v[0];
    v.remove_prefix(1);
  }
  float number = 0;
  auto [end, error] = engine::FromChars(v.data(), v.data() + v.size(), number);
  if (error != std::errc() || end == v.data()) return false;
  std::string_view suffix(end, size_t(v.data() + v.size() - end));
  if (suffix.empty()) {
    out.unit = Unit::Points;
  } else if (suffix == "%") {
    out.unit = Unit::Percent;
  } else if (suffix == "em") {
    out.unit = Unit::Em;
  } else {
    return false;
  }
  out.value = out.sign == '-' ? -number : number;
  return true;
}

class Parser {
 public:
  Parser(const Color& baseColor, float baseSize) : _baseSize(baseSize) {
    _style.color = baseColor;
    _style.size = baseSize;
  }

  // Text in an unchanged style joins the last run, so a refused tag or a line break does not split
  // a run.
  void Append(std::string_view visible) {
    if (visible.empty()) return;
    if (!_runs.empty() && SameStyle(_runs.back(), _style)) {
      _runs.back().text.append(visible);
      return;
    }
    TextRun run;
    run.text = std::string(visible);
    run.color = _style.color;
    run.size = _style.size;
    run.monospace = _style.monospace;
    run.bold = _style.bold > 0;
    run.italic = _style.italic > 0;
    _runs.push_back(std::move(run));
  }

  // Applies a known tag; false leaves the state as it was, and the tag is shown as text.
  bool Apply(std::string_view tag) {
    if (tag.empty()) return false;
    if (tag[0] == '#') return PushColor(tag);
    if (tag[0] == '/') return Close(Lower(tag.substr(1)));
    size_t eq = tag.find('=');
    const std::string name = Lower(tag.substr(0, eq));
    // Only the bare form counts for b, i and br; written with a value they reach the final false
    // below.
    if (eq == std::string_view::npos) {
      if (name == "b") {
        ++_style.bold;
      } else if (name == "i") {
        ++_style.italic;
      } else if (name == "br") {
        Append("\n");
      } else {
        return false;
      }
      return true;
    }
    std::string_view value = Unquote(tag.substr(eq + 1));
    if (name == "color") return PushColor(value);
    if (name == "size") return PushSize(value);
    if (name == "mspace") return PushMonospace(value);
    return false;
  }

  std::vector<TextRun> Take() { return std::move(_runs); }

 private:
  bool PushColor(std::string_view value) {
    Color c;
    if (!ParseHexColor(value, c) && !RichText::NamedColor(Lower(value), c)) return false;
    _colors.push_back(_style.color);
    _style.color = c;
    return true;
  }

  bool PushSize(std::string_view value) {
    Amount a;
    if (!ParseAmount(value, a)) return false;
    // With a base of 36, "50%" gives 18 and "2em" gives 72 whatever size is open, while "+4"
    // inside 18 gives 22.
    float size = a.unit == Unit::Percent ? _baseSize * a.value / 100.0f
                 : a.unit == Unit::Em    ? _baseSize * a.value
                 : a.sign != 0           ? _style.size + a.value
                                         : a.value;
    // The old size is saved only once the value has parsed; a refused tag that left an entry
    // behind would make a later closing tag restore the wrong size.
    _sizes.push_back(_style.size);
    _style.size = std::max(0.0f, size);
    return true;
  }

  bool PushMonospace(std::string_view value) {
    Amount a;
    if (!ParseAmount(value, a) || a.sign != 0 || a.unit == Unit::Percent) return false;
    _monospaces.push_back(_style.monospace);
    // Em widths follow the size in effect where the tag opens.
    _style.monospace = a.unit == Unit::Em ? _style.size * a.value : a.value;
    return true;
  }

  bool Close(const std::string& name) {
    if (name == "color") {
      Pop(_colors, _style.color);
    } else if (name == "size") {
      Pop(_sizes, _style.size);
    } else if (name == "mspace") {
      Pop(_monospaces, _style.monospace);
    } else if (name == "b") {
      _style.bold = std::max(0, _style.bold - 1);
    } else if (name == "i") {
      _style.italic = std::max(0, _style.italic - 1);
    } else {
      return false;
    }
    return true;
  }

  template <class T>
  static void Pop(std::vector<T>& stack, T& field) {
    if (stack.empty()) return;  // nothing open: the closing tag just goes away
    field = stack.back();
    stack.pop_back();
  }

  float _baseSize;
  Style _style;
  std::vector<Color> _colors;
  std::vector<float> _sizes;
  std::vector<float> _monospaces;
  std::vector<TextRun> _runs;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& baseColor,
                                     float baseSize) {
  Parser parser(baseColor, baseSize);
  size_t literalStart = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    size_t close = text.find('>', i + 1);
    size_t reopen = text.find('<', i + 1);
    // Without a later '<', reopen is npos, the largest value, and the test passes on to the tag.
    // With '<' at 2 and 6 and '>' at 8, the one at 2 is plain text and the one at 6 opens the tag.
    if (close == std::string_view::npos || reopen < close) {
      ++i;  // a lone '<' is a character like any other
      continue;
    }
    // Text before the tag has to be added first, since Apply may change the style it belongs to.
    parser.Append(text.substr(literalStart, i - literalStart));
    std::string_view tag = text.substr(i + 1, close - i - 1);
    if (!parser.Apply(tag)) parser.Append(text.substr(i, close - i + 1));
    i = close + 1;
    literalStart = i;
  }
  parser.Append(text.substr(literalStart));
  return parser.Take();
}

// Goes through Parse so that both agree on what counts as a tag; the styles are thrown away.
std::string RichText::Strip(std::string_view text) {
  std::string out;
  for (const TextRun& run : Parse(text)) out += run.text;
  return out;
}

// Names are compared exactly and the table is lower case, so a caller has to lower the name first,
// as PushColor does. On false `out` is untouched.
bool RichText::NamedColor(std::string_view name, Color& out) {
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr Named kNames[] = {
      {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},
      {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},          {"yellow", {1, 1, 0, 1}},
      {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
  };
  for (const Named& n : kNames) {
    if (n.name == name) {
      out = n.color;
      return true;
    }
  }
  return false;
}

std::u32string DecodeUtf8(std::string_view text) { return Utf8::DecodeAll(text); }

}  // namespace engine
