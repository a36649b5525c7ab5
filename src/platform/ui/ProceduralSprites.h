#pragma once
// Pictures for the UI drawn by code: shapes from signed distances, smoothed over a pixel.
// Each is made once per process and shared.
#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/ui/Sprite.h"

namespace engine {

namespace Sdf {
/// Signed distances in pixels: negative inside.
float Circle(const Vec2& p, const Vec2& centre, float radius);
float RoundedBox(const Vec2& p, const Vec2& centre, const Vec2& halfSize, float radius);
float Capsule(const Vec2& p, const Vec2& a, const Vec2& b, float radius);
/// A regular star (`points` tips) or, with innerRatio 1 / cos(pi / points), a polygon.
float Star(const Vec2& p, const Vec2& centre, float radius, int points, float innerRatio);
/// A triangle with corners `radius` from its centre, one pointing at `towardsDegrees`
/// (0: right, 90: up).
float Triangle(const Vec2& p, const Vec2& centre, float radius, float towardsDegrees);
/// The union of two shapes with their seam rounded over `k` pixels.
float SmoothMin(float a, float b, float k);
/// How much of a pixel a shape covers, from its distance at the pixel's centre.
float Coverage(float distance);
/// Paints `top` over `under` where a shape covers `coverage` of the pixel.
Color Over(const Color& under, const Color& top, float coverage);
}  // namespace Sdf

namespace ProceduralSprites {
/// A `width` x `height` picture whose pixel (x, y) (bottom-left origin, centres at +0.5)
/// is `shade`'s colour, averaged over four samples per pixel. The pixels are drawn when
/// they are first read (`shade` is kept until then).
std::shared_ptr<Sprite> Make(std::string name, int width, int height,
                             const std::function<Color(const Vec2&)>& shade, Vec4 border = Vec4(0));
/// Draws pictures made so far and never drawn, oldest first, until `budgetSeconds` of
/// drawing is spent (at least one picture a call). A window calls it each frame with a few
/// milliseconds, so its pictures are ready before a screen first opens without any one
/// frame waiting for all of them; a picture shown before its turn was drawn when first
/// shown and is skipped. With no budget given, draws them all.
void DrawPending(double budgetSeconds = 1e9);
/// What a window's frame spends on DrawPending: a quarter of a 60 Hz frame.
inline constexpr double kWarmUpSeconds = 0.004;
/// White panel with round corners, for nine-slice images (tint it with the image colour).
std::shared_ptr<Sprite> RoundedPanel();
/// White disc.
std::shared_ptr<Sprite> Circle();
}  // namespace ProceduralSprites

}  // namespace engine
