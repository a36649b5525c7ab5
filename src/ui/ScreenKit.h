#pragma once
// Small building blocks for the game's screens, shared by every screen built by code: rect
// nodes, panels, pictures, labels, coloured buttons and the game's colours.
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ScreenKit {

inline const engine::Color kInk{0.16f, 0.12f, 0.22f, 1};
inline const engine::Color kCard{1.0f, 0.97f, 0.92f, 1};
inline const engine::Color kGreen{0.3f, 0.78f, 0.36f, 1};
inline const engine::Color kOrange{1.0f, 0.55f, 0.2f, 1};
inline const engine::Color kPurple{0.55f, 0.35f, 0.9f, 1};
inline const engine::Color kShade{0, 0, 0, 0.55f};
inline const engine::Color kWhite{1, 1, 1, 1};

/// The object's rect transform, added when missing.
engine::RectTransform& RectOf(engine::GameObject& object);
/// A child with a rect transform.
engine::GameObject& Node(const char* name, engine::GameObject& parent);
/// The object under `root` at `path`; null with an error line when there is none.
engine::GameObject* Find(engine::GameObject& root, const char* path);
engine::Image& Picture(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite,
                       engine::Color color, bool catchesPresses = false);
/// A rounded, sliced panel.
engine::Image& Panel(engine::GameObject& object, engine::Color color, bool catchesPresses);
/// A child label stretched over its parent.
engine::Text& Label(engine::GameObject& parent, const char* name, const std::string& text,
                    float size, engine::Color color);
/// A coloured button face with a bold caption (child "Caption"); returns the caption.
engine::Text& DressButton(engine::GameObject& button, const std::string& caption,
                          engine::Color color);
/// Breathes between 1 and `scale`, for as long as the object lives.
void Breathe(engine::GameObject& object, float scale, float period);

}  // namespace ScreenKit
