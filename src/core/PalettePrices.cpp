/*
 * Turns the asterisk-joined price text into integers, all or nothing: one bad piece discards the
 * whole list and leaves the reason in `why`, which must not be null.
 */
#include "core/PalettePrices.h"

#include <charconv>

namespace {

std::string_view Trimmed(std::string_view piece) {
  while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
  while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
  return piece;
}

}  // namespace

std::optional<std::vector<int>> PalettePrices::Parse(std::string_view text, std::string* why) {
  std::vector<int> prices;
  size_t start = 0;
  for (;;) {
    // Text after the last star is still a piece, so "" and "2*" both end in an empty one and are
    // refused.
    const size_t star = text.find('*', start);
    const std::string_view piece =
        Trimmed(text.substr(start, star == std::string_view::npos ? text.npos : star - start));
    int price = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), price);
    // from_chars stops at the first character it cannot use, so "12x" yields 12 and only the end
    // check refuses it; a number too big for an int shows in `ec`.
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) {
      *why = "price " + std::to_string(prices.size()) + " \"" + std::string(piece) +
             "\" is not a whole number";
      return std::nullopt;
    }
    if (price < -1) {
      *why = "price " + std::to_string(prices.size()) + " is " + std::to_string(price) +
             "; only -1 (free) may be negative";
      return std::nullopt;
    }
    prices.push_back(price);
    if (star == std::string_view::npos) return prices;
    start = star + 1;
  }
}

std::optional<std::vector<int>> PalettePrices::ParseFor(std::string_view text, size_t paletteCount,
                                                        std::string* why) {
  std::optional<std::vector<int>> prices = Parse(text, why);
  // Extra prices are let through: five for four palettes pass, three do not.
  if (prices && prices->size() < paletteCount) {
    *why = "it prices " + std::to_string(prices->size()) + " of " + std::to_string(paletteCount) +
           " palettes";
    return std::nullopt;
  }
  return prices;
}
