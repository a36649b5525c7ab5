#pragma once
// The land the track runs through: a meadow below it (pillars under the track where it lies
// deep), kerbs along its edges, and rows of props beside it (bushes, trees, giant candles,
// little factories, clouds).
// A style says what stands there and in which colours; a theme swaps the whole scenery by
// naming another style (RegisterSceneryStyle, then the level's background picks it) or
// restyles it through the style's shared materials (SceneryMaterial). Built as looks (see
// CosmeticScope), placed by a seeded pattern of its own: the game plays the same with any
// scenery or none.
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

enum class SceneryPropKind { Tree, Bush, GiantCandle, Factory, Cloud };

struct SceneryProp {
  SceneryPropKind kind = SceneryPropKind::Tree;
  float spacing = 10;  // along the track, between neighbours of one row
  float nearX = 8;     // the row's distance from the track's middle, from..
  float farX = 14;     // ..to (each prop is placed somewhere between)
  float minScale = 0.8f;
  float maxScale = 1.2f;
  float height = 0;  // how far above the meadow it stands (clouds float)
};

struct SceneryStyle {
  std::string name = "day";
  engine::Color meadow{0.56f, 0.78f, 0.42f, 1};
  engine::Color pillar{0.82f, 0.74f, 0.68f, 1};
  engine::Color kerb{0.95f, 0.35f, 0.35f, 1};  // striped with white
  engine::Color leaves{0.36f, 0.68f, 0.34f, 1};
  engine::Color trunk{0.52f, 0.36f, 0.24f, 1};
  std::vector<engine::Color> waxes{{0.98f, 0.62f, 0.7f, 1},
                                   {0.99f, 0.86f, 0.5f, 1},
                                   {0.6f, 0.78f, 0.98f, 1},
                                   {0.7f, 0.9f, 0.62f, 1}};
  engine::Color walls{0.97f, 0.9f, 0.8f, 1};
  engine::Color roofs{0.86f, 0.38f, 0.32f, 1};
  engine::Color clouds{1, 1, 1, 1};
  // The meadow's level below the track's surface: just under the game scene's backdrop
  // ground, which covers it there (the props stand on that ground); alone, it is the land.
  float meadowDepth = 1.15f;
  std::vector<SceneryProp> props;
};

/// The styles by name: "day" is built in; a theme adds or replaces its own.
void RegisterSceneryStyle(SceneryStyle style);
/// The style of `name`, or "day" when there is none of that name.
const SceneryStyle& FindSceneryStyle(const std::string& name);
/// One of the style's shared materials ("meadow", "pillar", "kerb", "leaves", "trunk",
/// "wax0".., "flame", "walls", "roofs", "clouds"): restyling it restyles every prop of the style.
std::shared_ptr<engine::Material> SceneryMaterial(const SceneryStyle& style,
                                                  const std::string& part);

/// The kerbs' texture: stripes of `stripe` and white.
std::shared_ptr<engine::Texture> KerbStripes(const engine::Color& stripe);

/// Builds the scenery of `style` under `level`, along a track from z = `startZ` to `endZ`
/// that is `trackWidth` wide, in a child named "Scenery <style name>".
engine::GameObject& BuildTrackScenery(engine::GameObject& level, const SceneryStyle& style,
                                      float startZ, float endZ, float trackWidth);
