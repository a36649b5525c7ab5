#pragma once
// Small building blocks for the game's screens, shared by every screen built by code: rect
// nodes, panels, pictures, labels, coloured buttons and the game's colours.
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/ui/Button.h"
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
inline const engine::Color kRed{0.93f, 0.3f, 0.33f, 1};
inline const engine::Color kBlue{0.27f, 0.6f, 0.95f, 1};
inline const engine::Color kPink{0.95f, 0.42f, 0.62f, 1};
inline const engine::Color kGold{1.0f, 0.78f, 0.2f, 1};
inline const engine::Color kSoftInk{0.42f, 0.37f, 0.5f, 1};  // secondary text on cards
inline const engine::Color kHudBack{0, 0, 0, 0.35f};         // heads-up panels over the scene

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
/// A child button that calls `method` of `target` when clicked.
template <typename T>
engine::Button& ActionButton(const char* name, engine::GameObject& parent, T& target,
                             void (T::*method)()) {
  engine::Button& button = Node(name, parent).AddComponent<engine::Button>();
  button.AddListener(target, method);
  return button;
}
/// Sets the text of a label a screen may not have.
inline void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
/// Breathes between 1 and `scale` (a UIBreather) while the object is shown.
void Breathe(engine::GameObject& object, float scale, float period);

/// A child picture of `size` at `position` from its parent's middle; it catches no presses.
engine::Image& Icon(engine::GameObject& parent, const char* name,
                    std::shared_ptr<engine::Sprite> sprite, engine::Vec2 size,
                    engine::Vec2 position = engine::Vec2(0), engine::Color color = kWhite);
/// A rounded button face with an icon above a bold caption; returns the caption.
engine::Text& DressIconButton(engine::GameObject& button, std::shared_ptr<engine::Sprite> icon,
                              const std::string& caption, engine::Color color);
/// A round button face with a centred icon (close, settings).
engine::Image& DressRoundButton(engine::GameObject& button, std::shared_ptr<engine::Sprite> icon,
                                engine::Color color);
/// A full-screen shade that keeps presses from reaching what lies under a menu.
engine::Image& Shade(engine::GameObject& screen);

/// Moves `element` under `parent` at `siblingIndex` and keeps where and how large it shows
/// on screen: anchors and pivot keep their meaning in the new parent, the position, size
/// and scale are worked out again. Under a parent scaled to nothing the scale cannot be
/// kept; the element then keeps its own.
void SetParentKeepingPlacement(engine::RectTransform& element, engine::Transform& parent,
                               int siblingIndex);

}  // namespace ScreenKit
