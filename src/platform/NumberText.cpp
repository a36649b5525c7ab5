/*
 * Converts floats to text and numbers back again, through the standard library where it has
 * floating-point forms and otherwise through the C functions in c_number_text. The writers there
 * format into a local buffer, and Copy moves the result into the caller's range only when all of
 * it fits. The readers first measure the number with NumberLength, then hand just that stretch to
 * strtof or strtod. Nothing adds a terminator to the caller's text, so its end is the returned
 * `ptr`.
 */
#include "platform/NumberText.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

#if defined(__cpp_lib_to_chars)

std::to_chars_result ToChars(char* first, char* last, float value) {
  return std::to_chars(first, last, value);
}

std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format,
                             int precision) {
  return std::to_chars(first, last, value, format, precision);
}

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

#else

std::to_chars_result ToChars(char* first, char* last, float value) {
  // The qualified name matters here: a plain ToChars would find this function again and recurse.
  return c_number_text::ToChars(first, last, value);
}

std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format,
                             int precision) {
  return c_number_text::ToChars(first, last, value, format, precision);
}

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return c_number_text::FromChars(first, last, value);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return c_number_text::FromChars(first, last, value);
}

#endif

namespace c_number_text {
namespace {

// Also the limit on what can be written: 1e38 in fixed form with 100 decimals needs 140
// characters, so it is refused however much room the caller has.
constexpr int kTextSize = 128;

std::to_chars_result Copy(char* first, char* last, const char* text, int length) {
  // `length` is usually what snprintf returned: negative on failure, or the length it wanted,
  // which at kTextSize or more means the buffer holds a cut-off text. Failure returns `last`, as
  // std::to_chars does, and writes nothing.
  if (length < 0 || length >= kTextSize || length > last - first) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, text, size_t(length));
  return {first + length, std::errc()};
}

// isdigit is undefined for negative values other than EOF, which a plain char can hold, hence the
// cast.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The decimal number at the front of the text: what from_chars would read, no more (no
// hexadecimal, no leading space or sign other than '-').
size_t NumberLength(const char* first, const char* last) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  const char* digits = p;
  while (p != last && IsDigit(*p)) ++p;
  const bool whole = p != digits;
  bool fraction = false;
  if (p != last && *p == '.') {
    const char* point = p++;
    while (p != last && IsDigit(*p)) ++p;
    // Digits on one side of the point are enough: "5." and ".5" are numbers, "." is not.
    fraction = p != point + 1;
    if (!whole && !fraction) p = point;
  }
  if (!whole && !fraction) {
    // "inf", "infinity" and "nan" read as from_chars reads them.
    for (const char* word : {"infinity", "inf", "nan"}) {
      // "infinity" is tried before "inf", or only its first three letters would be taken. The
      // length includes a leading '-', so "-inf" gives 4.
      const size_t n = std::strlen(word);
      if (size_t(last - digits) >= n && strncasecmp(digits, word, n) == 0) {
        return size_t(digits - first) + n;
      }
    }
    return 0;
  }
  if (p != last && (*p == 'e' || *p == 'E')) {
    // An exponent counts only if it has a digit; otherwise the number ends before the 'e'. "2e+5"
    // gives 4, while "2e+" gives 1.
    const char* e = p + 1;
    if (e != last && (*e == '+' || *e == '-')) ++e;
    if (e != last && IsDigit(*e)) {
      while (e != last && IsDigit(*e)) ++e;
      p = e;
    }
  }
  return size_t(p - first);
}

template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
  const size_t length = NumberLength(first, last);
  if (length == 0) return {first, std::errc::invalid_argument};
  // The C functions need terminated text, which [first, last) need not be. Cutting it to the
  // measured length also stops them reading forms that NumberLength leaves out, such as
  // hexadecimal.
  const std::string text(first, length);
  // strtof and strtod set errno on a range error but never clear it, so an old ERANGE would
  // otherwise be taken for ours.
  errno = 0;
  // A float goes straight through strtof: reading a double and narrowing it would round twice.
  const T parsed = sizeof(T) == sizeof(float) ? T(std::strtof(text.c_str(), nullptr))
                                              : T(std::strtod(text.c_str(), nullptr));
  // Out of range leaves `value` untouched, but `ptr` still moves past the number, so the caller
  // can tell this from text with no number.
  if (errno == ERANGE) return {first + length, std::errc::result_out_of_range};
  value = parsed;
  return {first + length, std::errc()};
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, float value) {
  char text[kTextSize];
  // NaN and infinity must leave here: NaN never equals what is read back, and neither text has the
  // 'e' that the exponent is read from below.
  if (std::isnan(value)) return Copy(first, last, "nan", 3);
  if (std::isinf(value)) return Copy(first, last, value < 0 ? "-inf" : "inf", value < 0 ? 4 : 3);
  // The fewest significant digits that read back as the same float, in scientific form...
  int digits = 1;
  // Nine significant digits identify any float, so the loop ends at 9 without testing it.
  for (; digits < 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, double(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  // Printed again because a loop that ran out stopped before printing nine digits.
  const int scientific = std::snprintf(text, sizeof text, "%.*e", digits - 1, double(value));
  // ...or as a plain number with those digits, where that is not longer (as to_chars picks).
  const int exponent = std::atoi(std::strchr(text, 'e') + 1);
  char fixed[kTextSize];
  // Keeps the same significant digits in plain form. 0.8 is "8e-01": one digit, exponent -1, so 1
  // decimal and "0.8", 3 characters against 5. 0.00001 would take 7 characters against the 5 of
  // "1e-05", so it stays scientific.
  const int decimals = std::max(0, digits - 1 - exponent);
  const int plain = std::snprintf(fixed, sizeof fixed, "%.*f", decimals, double(value));
  if (plain <= scientific) return Copy(first, last, fixed, plain);
  return Copy(first, last, text, scientific);
}

std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format,
                             int precision) {
  char text[kTextSize];
  // `precision` counts digits after the point for fixed and scientific, but significant digits for
  // %g: 1234.5 with 2 gives "1234.50", "1.23e+03" and "1.2e+03".
  const char* pattern = format == std::chars_format::fixed        ? "%.*f"
                        : format == std::chars_format::scientific ? "%.*e"
                                                                  : "%.*g";
  return Copy(first, last, text,
              std::snprintf(text, sizeof text, pattern, precision, double(value)));
}

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return Parse(first, last, value);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return Parse(first, last, value);
}

}  // namespace c_number_text
}  // namespace engine
