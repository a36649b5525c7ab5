/*
 * Keeps a label's styled runs in step with its text and works out the scale for a fixed size on
 * screen. VisibleText and Version go through Runs, which rebuilds the cache when needed.
 */
#include "platform/render/Text3D.h"

#include <cmath>

#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"

namespace engine {

void Text3D::SetText(std::string_view text) {
  if (text == _text) return;
  _text.assign(text);
  _runsDirty = true;
}

const std::vector<TextRun>& Text3D::Runs() const {
  // These three settings are public and can change without a call, so they are compared with the
  // values the cached runs were built from.
  if (_runsDirty || _runsColor != color || _runsSize != fontSize || _runsRich != richText) {
    if (richText) {
      _runs = RichText::Parse(_text, color, fontSize);
    } else {
      _runs.clear();
      if (!_text.empty()) _runs.push_back({_text, color, fontSize, 0, false, false});
    }
    _runsColor = color;
    _runsSize = fontSize;
    _runsRich = richText;
    _runsDirty = false;
    ++_version;
  }
  return _runs;
}

std::string Text3D::VisibleText() const {
  std::string out;
  for (const TextRun& run : Runs()) out += run.text;
  return out;
}

uint64_t Text3D::Version() const {
  // A pending change has to be applied first, or the count would lag behind the text.
  Runs();
  return _version;
}

float Text3D::ScreenScale(float viewHeight) const {
  const float em = fontSize * kWorldUnitsPerPoint;
  if (!(screenHeight > 0) || !(viewHeight > 0) || !(em > 0)) return 1;
  return screenHeight * viewHeight / em;
}

float Text3D::ScreenScaleThrough(const Camera& camera) const {
  if (camera.orthographic) return ScreenScale(2 * camera.orthographicSize);
  const Transform& eye = camera.transform();
  const float depth = glm::dot(transform().Position() - eye.Position(), eye.Forward());
  if (depth <= 0) return 1;
  // The view's height at this depth: 90 degrees at depth 5 gives 2 * 5 * 1 = 10 units.
  return ScreenScale(2 * depth * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
}

void Text3D::OnEnable() { RenderScene::Current().Texts().Add(*this); }

void Text3D::OnDisable() { RenderScene::Current().Texts().Remove(*this); }

}  // namespace engine
