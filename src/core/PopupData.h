#pragma once
// One announcement popup as the popup manager shows it: pictures (sprite asset names),
// texts, colours, sizes and anchored positions in canvas units, and what its action button
// does. Authored in assets/tuning/popups.json; a popup's ID is its place in that list and
// the key of its show counter.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/RecordJson.h"
#include "platform/Math.h"

struct PopupData {
  /// What the action button does; set at run time by the popup's owner.
  std::function<void()> popupButtonFunction;
  int popupID = 0;
  std::string popupType;  // the analytics parameter "popup_type"
  std::string popupBackgroundSprite;
  std::string popupContentSprite;
  std::string popupButtonSprite;
  std::string popupBackButtonSprite;
  /// The animation the content picture plays: "pulse", "float", or empty for none.
  std::string popupContentAnimatorController;
  std::string popupButtonText;
  std::string popupTitleText;
  std::string popupDescriptionText;
  engine::Color popupTitleTextColor{1, 1, 1, 1};
  engine::Color popupDescriptionTextColor{1, 1, 1, 1};
  engine::Color popupButtonTextColor{1, 1, 1, 1};
  engine::Vec2 popupBackgroundImageSize{900, 1200};
  engine::Vec2 popupBackgroundImagePos{0, 0};
  engine::Vec2 popupContentImageSize{500, 500};
  engine::Vec2 popupContentImagePos{0, 0};
  engine::Vec2 popupButtonImageSize{560, 160};
  engine::Vec2 popupButtonImagePos{0, 0};
  engine::Vec2 popupbackButtonSize{120, 120};
  engine::Vec2 popupbackButtonPos{0, 0};
  engine::Vec2 popupTitleTextPos{0, 0};
  engine::Vec2 popupDescriptionTextPos{0, 0};
  int popupTitleFontSize = 80;
  int popupButtonTextFontSize = 64;
  int popupDescriptionFontSize = 48;

  template <class V>
  void VisitFields(V& v) {
    v("popupID", popupID);
    v("popupType", popupType);
    v("popupBackgroundSprite", popupBackgroundSprite);
    v("popupContentSprite", popupContentSprite);
    v("popupButtonSprite", popupButtonSprite);
    v("popupBackButtonSprite", popupBackButtonSprite);
    v("popupContentAnimatorController", popupContentAnimatorController);
    v("popupButtonText", popupButtonText);
    v("popupTitleText", popupTitleText);
    v("popupDescriptionText", popupDescriptionText);
    v("popupTitleTextColor", popupTitleTextColor);
    v("popupDescriptionTextColor", popupDescriptionTextColor);
    v("popupButtonTextColor", popupButtonTextColor);
    v("popupBackgroundImageSize", popupBackgroundImageSize);
    v("popupBackgroundImagePos", popupBackgroundImagePos);
    v("popupContentImageSize", popupContentImageSize);
    v("popupContentImagePos", popupContentImagePos);
    v("popupButtonImageSize", popupButtonImageSize);
    v("popupButtonImagePos", popupButtonImagePos);
    v("popupbackButtonSize", popupbackButtonSize);
    v("popupbackButtonPos", popupbackButtonPos);
    v("popupTitleTextPos", popupTitleTextPos);
    v("popupDescriptionTextPos", popupDescriptionTextPos);
    v("popupTitleFontSize", popupTitleFontSize);
    v("popupButtonTextFontSize", popupButtonTextFontSize);
    v("popupDescriptionFontSize", popupDescriptionFontSize);
  }
};

/// The popups of a popup file: {"colorPalettePopup": place, "popups": [...]}.
struct PopupAssets {
  /// Shared: the popups live for the process and their owners set the button actions.
  std::vector<std::shared_ptr<PopupData>> popups;
  /// The colour-palette popup, or null when the file names none.
  std::shared_ptr<PopupData> colorPalettePopup;

  /// A file that cannot be read gives no popups; a palette popup place outside the list is
  /// logged and gives no palette popup.
  static PopupAssets LoadFromFile(const std::filesystem::path& path);
};
