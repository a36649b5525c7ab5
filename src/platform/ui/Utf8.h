#pragma once
// UTF-8 by code points, for input fields and their character limits.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf8 {

/// Bytes of the well-formed sequence starting at `i`, or 0 when it is malformed.
size_t SequenceLength(std::string_view text, size_t i);
/// Code points in `text`; a malformed byte counts as one.
size_t CountCodePoints(std::string_view text);
/// `text` without malformed bytes.
std::string Sanitize(std::string_view text);
/// The first `count` code points of well-formed `text`.
std::string_view FirstCodePoints(std::string_view text, size_t count);
/// Removes the last code point of well-formed `text`; false when it is empty.
bool PopBack(std::string& text);

}  // namespace engine::Utf8
