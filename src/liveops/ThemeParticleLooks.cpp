/*
 * Draws small season pictures from text rows and offers them as theme records for particle
 * effects. The pictures are made on the first call of ThemeParticleLooks and shared from then on.
 * DressInSeason copies the records into a ThemeParticleObject on a new child of the effect, which
 * then picks the texture for the stored or newly announced theme.
 */
#include "liveops/ThemeParticleLooks.h"

#include <memory>
#include <string>

#include "liveops/ThemeParticleObject.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Texture.h"

namespace StudioVarnel {

namespace {

// A white piece on a clear ground, drawn from rows of text ('#' solid, '+' half): the
// effect's colour tints it.
std::shared_ptr<engine::Texture> Piece(const char* name, const std::vector<std::string>& rows) {
  // The row count sets both width and height, so the pictures are square. A shorter row leaves its
  // right end clear, and characters past the width are cut off.
  const int size = static_cast<int>(rows.size());
  // The clear ground is white with alpha 0 rather than black, so blending between neighbouring
  // pixels at an edge does not darken the piece.
  auto texture = std::make_shared<engine::Texture>(name, size, size, engine::Color{1, 1, 1, 0});
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size && x < static_cast<int>(rows[size_t(y)].size()); ++x) {
      const char c = rows[size_t(y)][size_t(x)];
      const float a = c == '#' ? 1.0f : c == '+' ? 0.5f : 0.0f;
      // Rows run top to bottom; the texture's first row is its bottom.
      if (a > 0) texture->SetPixel(x, size - 1 - y, engine::Color{1, 1, 1, a});
    }
  }
  // The bat and the heart fill some rows from edge to edge; without clamping, filtering could mix
  // in pixels from the opposite side.
  texture->wrap = engine::TextureWrap::Clamp;
  return texture;
}

// Fills in the texture alone. The other fields keep their defaults, which does no harm because
// ThemeParticleObject reads nothing else from a look.
ThemeData Look(ThemeType theme, std::shared_ptr<engine::Texture> texture) {
  ThemeMaterialData data;
  data.AlbedoTexture = std::move(texture);
  return {theme, {data}};
}

}  // namespace

const std::vector<ThemeData>& ThemeParticleLooks() {
  // A function-local static: the lambda runs once, on the first call, and later callers get the
  // same vector and textures.
  static const std::vector<ThemeData> looks = [] {
    // In row 3 the '+' marks at columns 6 and 9 become pixels of alpha 0.5 in texture row 16 - 1 -
    // 3 = 12.
    const auto bat = Piece("BatPiece", {
                                           "................",
                                           "................",
                                           "................",
                                           "......+..+......",
                                           "#.....####.....#",
                                           "##...######...##",
                                           "###.########.###",
                                           "################",
                                           "################",
                                           ".##############.",
                                           "..###..##..###..",
                                           "...#...##...#...",
                                           "................",
                                           "................",
                                           "................",
                                           "................",
                                       });
    // The flake uses 15 of the 16 columns and rows, leaving the last ones blank. An odd size gives
    // it a true centre at column 7, row 7, so its arms can be one pixel wide and still symmetric.
    const auto flake = Piece("SnowflakePiece", {
                                                   ".......#........",
                                                   ".....+.#.+......",
                                                   "..#...###...#...",
                                                   "...#...#...#....",
                                                   "....#..#..#.....",
                                                   ".+...#.#.#...+..",
                                                   "......###.......",
                                                   "###############.",
                                                   "......###.......",
                                                   ".+...#.#.#...+..",
                                                   "....#..#..#.....",
                                                   "...#...#...#....",
                                                   "..#...###...#...",
                                                   ".....+.#.+......",
                                                   ".......#........",
                                                   "................",
                                               });
    // The tip is in row 13 and lands in texture row 2, near the bottom. Without the flip in Piece
    // the heart would stand on its head.
    const auto heart = Piece("HeartPiece", {
                                               "................",
                                               "................",
                                               "..+###+..+###+..",
                                               ".######..######.",
                                               "################",
                                               "################",
                                               "################",
                                               ".##############.",
                                               "..############..",
                                               "...##########...",
                                               "....########....",
                                               ".....######.....",
                                               "......####......",
                                               ".......##.......",
                                               "................",
                                               "................",
                                           });
    // This one is symmetric in both directions, so the flip does not change it. The clear cells
    // between the centre and the side petals keep the petals apart at small sizes.
    const auto flower = Piece("FlowerPiece", {
                                                 "................",
                                                 "......####......",
                                                 ".....######.....",
                                                 "..##..####..##..",
                                                 ".####..##..####.",
                                                 ".#####....#####.",
                                                 "..####.##.####..",
                                                 "......####......",
                                                 "......####......",
                                                 "..####.##.####..",
                                                 ".#####....#####.",
                                                 ".####..##..####.",
                                                 "..##..####..##..",
                                                 ".....######.....",
                                                 "......####......",
                                                 "................",
                                             });
    // The normal theme needs a record even though it is empty: SelectThemeData keeps the previous
    // index when a theme has none, so the effect would go on showing the last season's piece. An
    // empty look instead makes ThemeParticleObject put back its own texture.
    return std::vector<ThemeData>{
        {ThemeType::normal_theme, {ThemeMaterialData{}}},  // no texture: the effect's own
        Look(ThemeType::halloween_theme, bat),
        Look(ThemeType::christmas_theme, flake),
        Look(ThemeType::valentines_theme, heart),
        Look(ThemeType::spring_break_theme, flower),
    };
  }();
  return looks;
}

void DressInSeason(engine::ParticleEffect& effect) {
  // Held until the function returns, so the child object and its component are both created inside
  // this scope.
  engine::CosmeticScope ownIds;
  engine::GameObject& season =
      engine::World::Current().CreateGameObject("Season", &effect.transform());
  season.SetActive(false);  // it wakes knowing its effect
  ThemeParticleObject& look = season.AddComponent<ThemeParticleObject>();
  // Set before waking: Awake would otherwise look for an effect on the child object, which has
  // none of its own.
  look._renderer = effect;
  // The records are copied, but their textures are shared pointers, so dressed effects use the
  // same pictures.
  look._themeDatas = ThemeParticleLooks();
  season.SetActive(true);
}

}  // namespace StudioVarnel
