#pragma once
// Building blocks of the season pass's screens: nodes placed in their parent, pictures,
// rounded panels, labels and buttons, on the game's screen kit, with the pass's own colours
// and the placements its rows and popups use.
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace BattlePassUiKit {

inline const engine::Color kInk{0.16f, 0.1f, 0.26f, 1};
inline const engine::Color kWhite{1, 1, 1, 1};
inline const engine::Color kLavender{0.78f, 0.7f, 0.95f, 1};
inline const engine::Color kGold{1.0f, 0.78f, 0.2f, 1};
inline const engine::Color kGreen{0.26f, 0.76f, 0.34f, 1};
inline const engine::Color kOrange{1.0f, 0.52f, 0.16f, 1};
inline const engine::Color kPink{0.95f, 0.38f, 0.6f, 1};
inline const engine::Color kShade{0.03f, 0.01f, 0.08f, 0.7f};

engine::RectTransform& RectOf(engine::GameObject& object);
/// A child of `parent` at `position` from the point `anchor` of its parent (pivot there too).
engine::GameObject& Place(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                          engine::Vec2 size, engine::Vec2 position = engine::Vec2(0));
/// A child stretched over its parent, inset by `insetMin` (left, bottom) and `insetMax`
/// (right, top).
engine::GameObject& Fill(const std::string& name, engine::GameObject& parent,
                         engine::Vec2 insetMin = engine::Vec2(0),
                         engine::Vec2 insetMax = engine::Vec2(0));
engine::Image& Picture(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite,
                       engine::Color color, bool catchesPresses = false);
/// A rounded panel (nine-slice) in `color`; `corner` scales the rounding.
engine::Image& Panel(engine::GameObject& object, engine::Color color, bool catchesPresses,
                     float corner = 1);
/// A label stretched over `parent`.
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    float size, engine::Color color,
                    engine::UITextAnchor alignment = engine::UITextAnchor::MiddleCenter);
/// A rounded button face in `color` with a bold caption (child "Caption").
engine::Button& TextButton(engine::GameObject& object, engine::Color color,
                           const std::string& caption, float captionSize,
                           engine::Color captionColor = kWhite);
/// A round button face with a white icon (close, info).
engine::Button& RoundButton(engine::GameObject& object, std::shared_ptr<engine::Sprite> icon,
                            engine::Color color);
/// An object that catches presses over its rectangle and shows nothing.
engine::Button& HitArea(engine::GameObject& object);

}  // namespace BattlePassUiKit
