#pragma once
// Builds the announcement popup under the canvas, closed, just below the info line: a
// full-screen fader with the panel on it (background, content picture, title, description,
// action button "PopupButton" and back button "PopupBackButton"), all placed and filled from
// the popup data when a popup shows.
#include "platform/GameObject.h"

class PopupManager;

PopupManager& BuildPopupPanel(engine::GameObject& canvas);
