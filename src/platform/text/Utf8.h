#pragma once
// UTF-8 by code points: the one decoder and encoder of the game, for text layout, input
// fields and their character limits.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf8 {

/// Decodes the sequence starting at `i` into `codePoint`; returns its bytes, or 0 when it is
/// malformed (cut short, overlong, a surrogate or past U+10FFFF).
size_t Decode(std::string_view text, size_t i, char32_t& codePoint);
/// Bytes of the well-formed sequence starting at `i`, or 0 when it is malformed.
size_t SequenceLength(std::string_view text, size_t i);
/// Every code point of `text`; each malformed byte reads as U+FFFD.
std::u32string DecodeAll(std::string_view text);
/// Appends `codePoint` as UTF-8; nothing for a value past U+10FFFF.
void Append(char32_t codePoint, std::string& out);
/// Code points in `text`; a malformed byte counts as one.
size_t CountCodePoints(std::string_view text);
/// `text` without malformed bytes.
std::string Sanitize(std::string_view text);
/// The first `count` code points of well-formed `text`.
std::string_view FirstCodePoints(std::string_view text, size_t count);
/// Removes the last code point of well-formed `text`; false when it is empty.
bool PopBack(std::string& text);

}  // namespace engine::Utf8
