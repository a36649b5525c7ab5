#pragma once
// How a theme (or an event) restyles one shared material: base and glow, each a colour and
// a texture, and optional colour grading. A colour with alpha 0 leaves the material's own.
#include <memory>

#include "platform/Math.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace StudioVarnel::Data {

struct MaterialData {
  std::shared_ptr<engine::Material> Material;  // entries without one are skipped
  engine::Color AlbedoColor{0, 0, 0, 0};
  std::shared_ptr<engine::Texture> AlbedoTexture;  // always applied, none clears it
  engine::Color EmissionColor{0, 0, 0, 0};
  std::shared_ptr<engine::Texture> EmissionTexture;
  float ColorGrading = 0;  // 0 none, 1 the base colour, else the final output
  float Contrast = 1;
  float Saturation = 1;
  float Brightness = 1;

  /// The material steps of a theme, in their order; keywords are only ever enabled.
  void ApplyTo(engine::Material& material) const;
};

}  // namespace StudioVarnel::Data
