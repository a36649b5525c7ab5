// The C-function forms of the number texts (what the browser build uses) against the
// standard ones: the same text, the same end, the same error.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "platform/NumberText.h"

namespace {

// to_chars writes no terminating zero, so the text is bounded by the returned pointer.
std::string Standard(float value) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

std::string Ours(float value) {
  char text[64];
  const auto written = engine::c_number_text::ToChars(text, text + sizeof text, value);
  EXPECT_EQ(written.ec, std::errc());
  return std::string(text, written.ptr);
}

TEST(NumberTextTest, TheShortestTextIsTheStandardOne) {
  // Covers signed zero, both infinities, the ends of the float range down to the subnormal 1e-45,
  // and the switch of notation: 100000 is shorter as "1e+05", while 120000 stays "120000" because
  // "1.2e+05" is longer.
  const float values[] = {0.0f,
                          -0.0f,
                          0.8f,
                          3.0f,
                          2.5f,
                          -1.25f,
                          0.1f,
                          1.0f / 3.0f,
                          1e-5f,
                          1e-7f,
                          100000.0f,
                          120000.0f,
                          123456789.0f,
                          1e10f,
                          0.0001f,
                          16777216.0f,
                          3.4028235e38f,
                          1.17549435e-38f,
                          1e-45f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          61301.0f,
                          0.05f,
                          7.5e-3f};
  // Texts are compared and not numbers, since 0 and -0 are equal as floats but differ in print.
  for (float v : values) EXPECT_EQ(Ours(v), Standard(v)) << "value " << double(v);
}

TEST(NumberTextTest, FixedDecimalsAreTheStandardOnes) {
  // 1.25 is held exactly, so one decimal is a true tie and gives "1.2". The float nearest to 0.05
  // lies slightly above it and gives "0.1".
  for (float v : {1.0f, 1.5f, 1.25f, 0.05f, 2.675f, -3.96f, 1234.5678f}) {
    for (int decimals : {0, 1, 3}) {
      char ours[64], standard[64];
      const auto a = engine::c_number_text::ToChars(ours, ours + sizeof ours, v,
                                                    std::chars_format::fixed, decimals);
      const auto b = std::to_chars(standard, standard + sizeof standard, v,
                                   std::chars_format::fixed, decimals);
      EXPECT_EQ(std::string(ours, a.ptr), std::string(standard, b.ptr)) << double(v);
    }
  }
}

TEST(NumberTextTest, ATooSmallBufferIsRefused) {
  char text[3];
  // "0.125" needs five characters and only three are there.
  EXPECT_EQ(engine::c_number_text::ToChars(text, text + sizeof text, 0.125f).ec,
            std::errc::value_too_large);
}

TEST(NumberTextTest, ReadingStopsAndFailsWhereTheStandardDoes) {
  // Many of these stop early or fail: "1e" reads 1 and stops before the e, "0x10" reads 0 and
  // stops at the x, and a leading plus or space is refused.
  const char* texts[] = {"1.5",   "1.5x",     "-2",  "+1",   " 1",       "",    "-",
                         ".",     ".5",       "5.",  "-.5",  "1e",       "1e+", "1e5",
                         "1E-3",  "0x10",     "inf", "-inf", "infinity", "nan", "abc",
                         "1e400", "12.5e2mm", "007", "1..2"};
  for (const char* text : texts) {
    const char* end = text + std::strlen(text);
    // No text here reads as -7, so a reader that reports success without storing a value is
    // noticed.
    float ours = -7, standard = -7;
    const auto a = engine::c_number_text::FromChars(text, end, ours);
    const auto b = std::from_chars(text, end, standard);
    EXPECT_EQ(a.ptr - text, b.ptr - text) << '"' << text << '"';
    EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
    // The value is compared only after a successful read, and NaN is left out because it never
    // equals itself.
    if (b.ec == std::errc() && !std::isnan(standard)) {
      EXPECT_EQ(ours, standard) << text;
    }
    double oursWide = -7, standardWide = -7;
    const auto c = engine::c_number_text::FromChars(text, end, oursWide);
    const auto d = std::from_chars(text, end, standardWide);
    EXPECT_EQ(c.ptr - text, d.ptr - text) << '"' << text << '"';
    if (d.ec == std::errc() && !std::isnan(standardWide)) {
      EXPECT_EQ(oursWide, standardWide) << text;
    }
  }
}

}  // namespace
