/*
 * Turns one funnel entry into reward data: the name and count come from the text, the picture,
 * description and tint from the reward list. A bad count does not reject the entry; it is logged
 * and the rest is still filled in.
 */
#include "seasonpass/BattlePassTierData.h"

#include <charconv>
#include <system_error>

#include "core/publisher/VarnelLogger.h"
#include "seasonpass/BattlePassRewardList.h"

namespace {

// The count piece as an int, or why it is none.
bool ParseCount(const std::string& piece, int& count, std::string& why) {
  const char* begin = piece.data();
  const char* end = piece.data() + piece.size();
  // from_chars accepts a minus sign but no plus sign, so the plus is skipped by hand.
  if (begin != end && *begin == '+') ++begin;
  const auto [stop, ec] = std::from_chars(begin, end, count);
  if (ec == std::errc::result_out_of_range) {
    why = "\"" + piece + "\" is out of the range of a count";
    return false;
  }
  // Parsing stops at the first character that is no digit: "12a" stores 12 but stops before the
  // end. After false, count must therefore not be used.
  if (ec != std::errc() || stop != end || begin == end) {
    why = "\"" + piece + "\" is not an integer";
    return false;
  }
  return true;
}

}  // namespace

BattlePassRewardData BattlePassRewardData::FromFunnelEntry(const std::string& entry,
                                                           const BattlePassRewardList& list,
                                                           bool collected) {
  BattlePassRewardData data;
  data.RewardId = entry;
  const size_t first = entry.find('_');
  data.Name = entry.substr(0, first);
  std::string why;
  if (first == std::string::npos) {
    why =
        entry.empty() ? "the entry is empty" : "\"" + entry + "\" has no count after an underscore";
  } else {
    const size_t second = entry.find('_', first + 1);
    // In "coin_100_x" the underscores are at 4 and 8, so the piece is the 3 characters "100".
    const std::string piece = entry.substr(
        first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (!ParseCount(piece, data.Count, why)) data.Count = 1;
  }
  if (!why.empty()) {
    data.Count = 1;
    VarnelLogger::ErrorLog(
        "ERROR! Wrong Reward Amount Type, Please check remote config value. \n Exception : " + why,
        LogEnvironment::Development);
  }
  data.RewardImage = list.GetRewardSprite(entry);
  data.Description = list.GetRewardDescription(entry);
  data.Tint = list.GetRewardTint(entry);
  data.IsCollected = collected;
  return data;
}
