#pragma once
// Floating-point numbers to and from text without the locale, as std::to_chars and
// std::from_chars do. Where the standard library lacks their floating-point forms (the
// browser build's), the same results come from the C functions in the "C" locale.
#include <charconv>
#include <system_error>

namespace engine {

/// The shortest text that reads back as the same float ("0.8", "3", "2.5", "1e-05").
std::to_chars_result ToChars(char* first, char* last, float value);
/// `value` in `format` with `precision` digits (after the point for fixed).
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format,
                             int precision);
/// Reads a number at the front of [first, last) like std::from_chars: no leading space and
/// no '+'; `ptr` is where the number ended, `ec` says why there was none.
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);

/// The same through the C functions, which the functions above use where the standard
/// library lacks the floating-point forms; every build has them, so the tests hold them to
/// the standard forms.
namespace c_number_text {
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format,
                             int precision);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
}  // namespace c_number_text

}  // namespace engine
