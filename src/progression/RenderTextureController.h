#pragma once
// The 3-D preview of an item: its model turning on a stand far below the level, filmed by a
// camera of its own into a render texture that a UI picture shows. Switch the preview on
// and off by its object; while off the camera draws nothing.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/render/RenderTexture.h"

class ItemManager;

namespace engine {
class Camera;
class Material;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine

/// Where the shop's preview camera stands: its local position and its orthographic size
/// (half the height it films, in world units).
struct RenderTextureCameraData {
  engine::Vec3 position{0, 1.6f, -6.4f};
  float size = 2;
};

class RenderTextureController : public engine::Component {
  ENGINE_COMPONENT(RenderTextureController)

 public:
  engine::Ref<ItemManager> _itemManager;       // whose chosen candle places the model
  engine::Ref<engine::MeshFilter> meshFilter;  // the model's mesh holder
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Ref<engine::Camera> _renderTextureCamera;
  engine::Ref<engine::Transform> stand;  // turns the model about the vertical
  float rotateDuration = 6;              // seconds per full turn; 0 or less stands still

  /// The model becomes the item of mesh asset `meshName`: a candle shape (its wax and the
  /// chosen candle's wick material, scale and place in the shop) or a wick model. An
  /// unknown or empty name shows no model (the lookup logs it).
  void SetMesh(const std::string& meshName);
  void SetModelScale(const engine::Vec3& scale);
  void StartTurning() { _turning = true; }
  /// The camera's local position and orthographic size.
  void LoadRenderTextureCamera(const engine::Vec3& targetPos, float size);
  /// Bands the model's wax: "Color_1".."Color_n" from `colors`, then "_Layer" =
  /// (`appearXLayerValue`, 0, 0, 0), on this preview's own wax.
  void SetShopAppear(const std::vector<engine::Color>& colors, float appearXLayerValue);
  /// What the camera draws into; null before Build.
  const std::shared_ptr<engine::RenderTexture>& Texture() const { return _texture; }

  void Start() override { StartTurning(); }
  void Update() override;

  /// A preview named `name` at `at` (keep it out of every other camera's view) drawing
  /// into a square texture of `pixels`; built inactive.
  static RenderTextureController& Build(const std::string& name, const engine::Vec3& at,
                                        int pixels);

 private:
  /// This preview's wax, made on first use from the shared preview wax.
  const std::shared_ptr<engine::Material>& Wax();

  std::shared_ptr<engine::RenderTexture> _texture;
  std::shared_ptr<engine::Material> _wax;
  bool _turning = true;
};
