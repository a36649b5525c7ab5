#pragma once
// What the level end's screens and the store street ask of the level attempt, without
// knowing the session coordinator above them: the session implements it and the scene
// wiring hands it over. Every call that spends money or changes the record writes the save
// file at once, as the session's own rules say.
#include <memory>
#include <string>
#include <vector>

struct SaveData;

namespace engine {
class FontFamily;
}

class LevelEndSession {
 public:
  virtual ~LevelEndSession() = default;

  virtual int GetMoney() const = 0;
  virtual const SaveData& Record() const = 0;

  // Stores and brand, as the street and the naming popup see them.
  virtual void BuyStore(int storeIndex, int price) = 0;
  virtual std::vector<int> GetBoughtStores() const = 0;
  virtual std::vector<int> GetWatchedBusinessRewardeds() const = 0;
  virtual std::string GetBrandName() const = 0;
  virtual std::shared_ptr<engine::FontFamily> GetBrandFont() const = 0;
  virtual void SaveBranding(const std::string& inputFieldText, int fontIndex) = 0;

  // Rewarded videos the level end offers; only a finished video pays.
  virtual void OnBusinessRewardedClicked(int storeIndex) = 0;
  virtual void OnMultiplierRewardedClicked() = 0;
  virtual void OnOfferRewardedClicked() = 0;
};

/// The screen coordinator as the brand popup sees it: the popup asks it to close.
class BrandingPopupHost {
 public:
  virtual ~BrandingPopupHost() = default;
  virtual void HideBrandingPopUp() = 0;
};
