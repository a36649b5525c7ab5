#pragma once
// The 3-D preview of an item: its model turning on a stand far below the level, filmed by a
// camera of its own into a render texture that a UI picture shows. Switch the preview on
// and off by its object; while off the camera draws nothing.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/render/RenderTexture.h"

namespace engine {
class Camera;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine

class RenderTextureController : public engine::Component {
  ENGINE_COMPONENT(RenderTextureController)

 public:
  engine::Ref<engine::MeshFilter> meshFilter;  // the model's mesh holder
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Ref<engine::Camera> _renderTextureCamera;
  engine::Ref<engine::Transform> stand;  // turns the model about the vertical
  float rotateDuration = 6;              // seconds per full turn; 0 or less stands still

  /// The model becomes the item of mesh asset `meshName`: a candle shape or a wick model,
  /// with its materials. An unknown or empty name shows no model (the lookup logs it).
  void SetMesh(const std::string& meshName);
  void SetModelScale(const engine::Vec3& scale);
  void StartTurning() { _turning = true; }
  /// What the camera draws into; null before Build.
  const std::shared_ptr<engine::RenderTexture>& Texture() const { return _texture; }

  void Update() override;

  /// A preview named `name` at `at` (keep it out of every other camera's view) drawing
  /// into a square texture of `pixels`; built inactive.
  static RenderTextureController& Build(const std::string& name, const engine::Vec3& at,
                                        int pixels);

 private:
  std::shared_ptr<engine::RenderTexture> _texture;
  bool _turning = true;
};
