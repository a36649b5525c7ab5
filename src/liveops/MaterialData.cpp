/*
 * Writes one restyling record onto a material that others may share, so its changes show wherever
 * that material is used.
 */
#include "liveops/MaterialData.h"

#include "platform/render/Material.h"

namespace StudioVarnel::Data {

void MaterialData::ApplyTo(engine::Material& material) const {
  material.EnableKeyword("_MK_ALBEDO_MAP");
  material.SetMainTexture(AlbedoTexture);
  if (AlbedoColor.a != 0) material.SetMainColor(AlbedoColor);
  // Unlike the albedo texture, an unset emission texture leaves the current map alone.
  if (EmissionTexture) material.SetTexture("_EmissionMap", EmissionTexture);
  if (EmissionColor.a != 0) material.SetColor("_EmissionColor", EmissionColor);
  if (ColorGrading != 0) {
    material.EnableKeyword(ColorGrading == 1 ? "_MK_COLOR_GRADING_ALBEDO"
                                             : "_MK_COLOR_GRADING_FINAL_OUTPUT");
    // With grading 0 these values are not touched, whatever the record holds.
    material.SetFloat("_ColorGrading", ColorGrading);
    material.SetFloat("_Contrast", Contrast);
    material.SetFloat("_Saturation", Saturation);
    material.SetFloat("_Brightness", Brightness);
  }
}

}  // namespace StudioVarnel::Data
