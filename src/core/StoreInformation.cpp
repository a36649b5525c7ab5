/*
 * Turns one JSON text into the three store arrays, or into nothing plus a reason. The checks run
 * from the outside in (parse, object, presence, element kinds and ranges, equal lengths), and the
 * first that fails ends the work. A half-filled record never gets out, because the local one is
 * returned only after the last check.
 */
#include "core/StoreInformation.h"

#include "core/RecordJson.h"

StoreInformation::StoreInformation(std::vector<int> storePrices,
                                   std::vector<float> storeMultipliers,
                                   std::vector<int> storeRewardedNeeded)
    : storePrices(std::move(storePrices)),
      storeMultipliers(std::move(storeMultipliers)),
      storeRewardedNeeded(std::move(storeRewardedNeeded)) {}

std::optional<StoreInformation> StoreInformation::FromJson(const std::string& jsonString,
                                                           std::string* error) {
  // `error` may be null, so the reason is stored only when the caller asked for it.
  auto fail = [error](std::string why) -> std::optional<StoreInformation> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::string parseError;
  const nlohmann::json value = engine::ParseJson(jsonString, &parseError);
  if (value.is_discarded()) return fail("not valid JSON: " + parseError);
  if (!value.is_object()) return fail("not a JSON object");

  // There is no default constructor, so three empty arrays go in and are filled below.
  StoreInformation info({}, {}, {});
  // The pointers lead into `value`, so they are good only while it lives and stays unchanged.
  const auto member = [&value](const char* key) -> const nlohmann::json* {
    auto it = value.find(key);
    return it == value.end() ? nullptr : &*it;
  };
  const nlohmann::json* prices = member("storePrices");
  const nlohmann::json* multipliers = member("storeMultipliers");
  const nlohmann::json* rewarded = member("storeRewardedNeeded");
  if (!prices || !multipliers || !rewarded) {
    return fail("needs all of \"storePrices\", \"storeMultipliers\" and \"storeRewardedNeeded\"");
  }
  // A negative price would pay the player for the store.
  if (!JsonToInts(*prices, info.storePrices, 0)) {
    return fail("\"storePrices\" is not an array of whole numbers of 0 or more");
  }
  if (!JsonToFloats(*multipliers, info.storeMultipliers)) {
    return fail("\"storeMultipliers\" is not an array of numbers a float can hold");
  }
  if (!JsonToInts(*rewarded, info.storeRewardedNeeded, 0)) {
    return fail("\"storeRewardedNeeded\" is not an array of whole numbers of 0 or more");
  }
  // Three prices with two multipliers are refused here; three arrays of length 0 pass.
  if (info.storeMultipliers.size() != info.storePrices.size() ||
      info.storeRewardedNeeded.size() != info.storePrices.size()) {
    return fail("the three arrays differ in length");
  }
  return info;
}
