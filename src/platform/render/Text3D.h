#pragma once
// A text label placed in the scene (gain texts over stations, price tags). The window
// backend draws its runs; headless runs keep them so tests can read what would be shown.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/render/RichText.h"

namespace engine {

class Camera;
class FontFamily;

enum class TextAlignment { Left, Center, Right };

class Text3D final : public Component {
  ENGINE_COMPONENT(Text3D)

 public:
  /// Ten points make one world unit of em height.
  static constexpr float kWorldUnitsPerPoint = 0.1f;

  Text3D() = default;
  explicit Text3D(std::string text) : _text(std::move(text)) {}
  Text3D(const Text3D& other)
      : Component(other),
        color(other.color),
        fontSize(other.fontSize),
        alignment(other.alignment),
        richText(other.richText),
        screenHeight(other.screenHeight),
        font(other.font),
        _text(other._text) {}

  Color color{1, 1, 1, 1};
  float fontSize = 36;  // points
  TextAlignment alignment = TextAlignment::Center;
  bool richText = true;  // false: tags are shown as written
  /// Above 0 the text keeps one size on screen however near or far the camera is: at local
  /// scale 1 an em spans this share of the screen's height (the object's scale applies on
  /// top, so it may still grow and shrink).
  float screenHeight = 0;
  std::shared_ptr<FontFamily> font;  // null: the game's default family

  const std::string& Text() const { return _text; }
  /// UTF-8. Setting the same text again costs nothing.
  void SetText(std::string_view text);

  /// Styled runs of the text, worked out again only after a change.
  const std::vector<TextRun>& Runs() const;
  /// The characters a reader would see, tags removed.
  std::string VisibleText() const;
  /// Bumps whenever the runs change, so a glyph cache knows when to rebuild.
  uint64_t Version() const;
  /// The factor on the object's world scale that gives `screenHeight`, where the screen
  /// spans `viewHeight` world units at the text; 1 without a screen height or a view.
  float ScreenScale(float viewHeight) const;
  /// The same through `camera` at the text's position (1 behind the camera).
  float ScreenScaleThrough(const Camera& camera) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string _text;
  // Cache of the runs and the inputs they were made from.
  mutable std::vector<TextRun> _runs;
  mutable Color _runsColor{-1, -1, -1, -1};
  mutable float _runsSize = -1;
  mutable bool _runsRich = true;
  mutable bool _runsDirty = true;
  mutable uint64_t _version = 0;
};

}  // namespace engine
