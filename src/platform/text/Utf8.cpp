/*
 * Turns UTF-8 bytes into code points and back. Decode holds the validity rules, and the loops in
 * DecodeAll, CountCodePoints, Sanitize and FirstCodePoints reach it directly or through
 * SequenceLength. They move on by the length it returns, or by one byte when it returns 0, so they
 * also end on malformed input. Append goes the other way, and PopBack steps back from the end
 * without decoding.
 */
#include "platform/text/Utf8.h"

namespace engine::Utf8 {

size_t SequenceLength(std::string_view text, size_t i) {
  char32_t ignored = 0;
  return Decode(text, i, ignored);
}

// `i` must be below text.size(), since the lead byte is read unchecked. `codePoint` is left
// untouched when 0 is returned.
size_t Decode(std::string_view text, size_t i, char32_t& codePoint) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = 0;
  char32_t minimum = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    // The marker bits of the lead byte give the length, and `minimum` is the smallest value that
    // needs it: C3 A9 gives (3 << 6) | 0x29 = 0xE9, while C0 80 gives 0, which is below 0x80 and
    // refused.
    length = 2, minimum = 0x80, cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, cp = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past the last code point are not text.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  codePoint = cp;
  return length;
}

std::u32string DecodeAll(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string out;
  // A byte yields at most one code point, so the byte count is enough room.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const size_t n = Decode(text, i, cp);
    out.push_back(n ? cp : kReplacement);
    i += n ? n : 1;  // a malformed byte: resynchronise on the next one
  }
  return out;
}

void Append(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x110000) {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

size_t CountCodePoints(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) {
    const size_t n = SequenceLength(text, i);
    i += n ? n : 1;
  }
  return count;
}

std::string Sanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t n = SequenceLength(text, i);
    if (n) out.append(text.substr(i, n));
    i += n ? n : 1;
  }
  return out;
}

std::string_view FirstCodePoints(std::string_view text, size_t count) {
  size_t i = 0;
  for (size_t seen = 0; i < text.size() && seen < count; ++seen) {
    const size_t n = SequenceLength(text, i);
    i += n ? n : 1;
  }
  return text.substr(0, i);
}

bool PopBack(std::string& text) {
  if (text.empty()) return false;
  // Only continuation bytes are stepped over, so the erase starts at the lead byte.
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  text.erase(i);
  return true;
}

}  // namespace engine::Utf8
