#pragma once
// Names of the on-screen controls, as scripts, the bot and tests press them. Every screen
// names its controls from here, so a renamed control breaks the build, not a script.

struct ControlNames {
  static constexpr const char* kStartButton = "StartButton";
  static constexpr const char* kBusinessPassedButton = "BusinessPassedButton";
  static constexpr const char* kNextButton = "NextButton";  // the card's "TAKE" button
  static constexpr const char* kRetryButton = "RetryButton";
  // The level-complete card.
  static constexpr const char* kMultiplierButton = "MultiplierButton";
  static constexpr const char* kOfferClaimButton = "OfferClaimButton";
  static constexpr const char* kOfferDeclineButton = "OfferDeclineButton";
  // The pre-level menu and what it opens.
  static constexpr const char* kLongerStackButton = "LongerStackButton";
  static constexpr const char* kBonusButton = "BonusButton";
  static constexpr const char* kShopButton = "ShopButton";
  static constexpr const char* kShopCloseButton = "ShopCloseButton";
  static constexpr const char* kBrandButton = "BrandButton";
  static constexpr const char* kSmallBusinessButton = "SmallBusinessButton";
  static constexpr const char* kSmallBusinessCloseButton = "SmallBusinessCloseButton";
  static constexpr const char* kSettingsButton = "SettingsButton";
  static constexpr const char* kSettingsCloseButton = "SettingsCloseButton";
  static constexpr const char* kVibrationButton = "VibrationButton";
  static constexpr const char* kSoundButton = "SoundButton";
  // Shown in admin mode only: opens the admin panel.
  static constexpr const char* kAdminButton = "AdminButton";
  // The brand-naming popup: the text field, the fonts (name + index) and the save button.
  static constexpr const char* kBrandInputField = "BrandInputField";
  static constexpr const char* kBrandFontButton = "BrandFontButton";
  static constexpr const char* kBrandSaveButton = "BrandSaveButton";
  static constexpr const char* kBrandCloseButton = "BrandCloseButton";
  // The shop: its tabs, and its cells (name + item index, or + palette ID).
  static constexpr const char* kCandleTabButton = "CandleTabButton";
  static constexpr const char* kGlitterTabButton = "GlitterTabButton";
  static constexpr const char* kColorPaletteTabButton = "ColorPaletteTabButton";
  static constexpr const char* kCandleCell = "CandleCell";
  static constexpr const char* kGlitterCell = "GlitterCell";
  static constexpr const char* kColorPaletteCell = "ColorPaletteCell";
  // The announcement popup: its action button and its back button.
  static constexpr const char* kPopupButton = "PopupButton";
  static constexpr const char* kPopupBackButton = "PopupBackButton";
  // The store street's buttons in the world (name + store index 0..3).
  static constexpr const char* kStoreBuyButton = "StoreBuyButton";
  static constexpr const char* kStoreVideoButton = "StoreVideoButton";
  // The summer event: its join button, and on its panel the unlock video, the mode switch
  // and the close button.
  static constexpr const char* kSummerEventButton = "SummerEventButton";
  static constexpr const char* kSummerUnlockButton = "SummerUnlockButton";
  static constexpr const char* kSummerModeSwitch = "SummerModeSwitch";
  static constexpr const char* kSummerPanelCloseButton = "SummerPanelCloseButton";
};
