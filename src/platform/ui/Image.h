#pragma once
// A UI picture: a sprite tinted by a colour (no sprite: a plain colour rectangle), drawn
// whole, as a nine-slice panel whose borders keep their size, or partly filled (progress
// bars, radial timers).
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: where the sweep
/// starts, 0 bottom, 1 right, 2 top, 3 left.
enum class FillOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image final : public Graphic {
  ENGINE_COMPONENT(Image)

 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  // 0..1
  int fillOrigin = 0;    // see FillOrigin; for Horizontal 0 is left, 1 right
  bool fillClockwise = true;
  /// Canvas units per texture pixel of the nine-slice borders.
  float borderScale = 1;

  void Populate(const UINode& node, int clip, UIDrawList& out) const override;
  std::string PictureName() const override { return sprite ? sprite->name : std::string(); }

 private:
  void PopulateSliced(const UIRect& r, const Vec2& unitScale, const Color& c, int clip,
                      UIDrawList& out) const;
  void PopulateRadial(const UIRect& r, const Color& c, int clip, UIDrawList& out) const;
};

}  // namespace engine
