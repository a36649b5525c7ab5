#pragma once
// The level-end store tables, one entry per store of the street, as the remote value
// "business_store_details" sends them: {"storePrices":[...],"storeMultipliers":[...],
// "storeRewardedNeeded":[...]}.
#include <optional>
#include <string>
#include <vector>

struct StoreInformation {
  std::vector<int> storePrices;
  std::vector<float> storeMultipliers;
  std::vector<int> storeRewardedNeeded;

  StoreInformation(std::vector<int> storePrices, std::vector<float> storeMultipliers,
                   std::vector<int> storeRewardedNeeded);

  /// Strict, since the three arrays replace the tuning asset's together: nothing unless the
  /// text is an object holding all three arrays, of whole numbers of 0 or more, numbers and
  /// whole numbers of 0 or more, all of one length (every store needs all three). `error`
  /// then says what is wrong.
  static std::optional<StoreInformation> FromJson(const std::string& jsonString,
                                                  std::string* error);
};
