#pragma once
// The colour palettes' price list, a text of one decimal integer per palette in palette
// order joined by asterisks ("-1*2*3*750"): -1 is free, a price below the threshold is a
// number of rewarded videos, any other a price in money.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PalettePrices {

/// The prices of `text`; nothing, with `why` filled, when a piece is not a decimal integer
/// or is negative other than -1.
std::optional<std::vector<int>> Parse(std::string_view text, std::string* why);
/// The prices of `text` when it prices at least `paletteCount` palettes; otherwise nothing,
/// with `why` filled.
std::optional<std::vector<int>> ParseFor(std::string_view text, size_t paletteCount,
                                         std::string* why);
/// Whether `price` makes a video palette.
inline bool IsVideoPrice(int price, int threshold) { return price != -1 && price < threshold; }

}  // namespace PalettePrices
