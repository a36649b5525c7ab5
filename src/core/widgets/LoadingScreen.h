#pragma once
// The screen over the first level load of a launch: the game's title, a candle and a
// progress bar. It is a child of the persistent root, so it stays up across the load until
// the new level's session closes it.
#include "platform/GameObject.h"

namespace engine {
class Slider;
}

struct LoadingScreen {
  engine::GameObject* screen = nullptr;
  engine::Slider* progressBar = nullptr;
};

/// Builds the screen, inactive, under `parent`.
LoadingScreen BuildLoadingScreen(engine::GameObject& parent);
