#pragma once
// A UI picture of what a camera draws into a render texture: the 3-D item preview on the
// cards. Headless runs draw nothing into the texture, but the quad is still listed.
#include <memory>

#include "platform/render/RenderTexture.h"
#include "platform/ui/Graphic.h"

class PreviewImage final : public engine::Graphic {
  ENGINE_COMPONENT(PreviewImage)

 public:
  PreviewImage() { raycastTarget = false; }
  PreviewImage(const PreviewImage&) = default;

  std::shared_ptr<engine::RenderTexture> texture;

  void Populate(const engine::UINode& node, int clip, engine::UIDrawList& out) const override;
  std::string PictureName() const override { return texture ? texture->Name() : std::string(); }
};
