#pragma once
// A shader name with named properties and keywords. Shared between renderers through
// std::shared_ptr; copying one gives an independent instance (MeshRenderer::MaterialInstance
// does that for a single renderer).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {

class Texture;

enum class MaterialPropertyKind { Color, Float, Vector, Texture };

struct MaterialProperty {
  std::string name;
  MaterialPropertyKind kind = MaterialPropertyKind::Float;
  Vec4 value{0};                     // colour (r, g, b, a), vector, or float in x
  std::shared_ptr<Texture> texture;  // texture kind only
};

/// Draw order buckets; higher queues draw later. Transparent starts at 2500.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Material {
 public:
  /// Property names the usual shaders read as their main colour and texture.
  static constexpr std::string_view kMainColor = "_Color";
  static constexpr std::string_view kMainTexture = "_MainTex";

  explicit Material(std::string shader = "Standard", std::string name = "Material");
  /// An instance: same shader, properties, keywords and queue; no owning renderer yet.
  Material(const Material& other);
  Material& operator=(const Material& other);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Shader() const { return _shader; }
  void SetShader(std::string shader);

  // Setters create the property or change its kind. Colour and vector properties read as
  // each other (both are four numbers); other kind mismatches read as the fallback.
  void SetColor(std::string_view name, const Color& color);
  Color GetColor(std::string_view name, const Color& fallback = {1, 1, 1, 1}) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float fallback = 0) const;
  void SetVector(std::string_view name, const Vec4& value);
  Vec4 GetVector(std::string_view name, const Vec4& fallback = Vec4(0)) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
  /// All properties in the order they were first set, for the backend to bind.
  const std::vector<MaterialProperty>& Properties() const { return _properties; }

  Color MainColor() const { return GetColor(kMainColor); }
  void SetMainColor(const Color& color) { SetColor(kMainColor, color); }
  std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture(kMainTexture, std::move(texture));
  }

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  /// Enabled keywords, sorted.
  const std::vector<std::string>& Keywords() const { return _keywords; }

  int RenderQueueValue() const { return _renderQueue; }
  void SetRenderQueue(int queue);
  bool IsTransparent() const { return _renderQueue >= 2500; }
  /// Moves the material to the Transparent queue, or back to Geometry.
  void SetTransparent(bool transparent) {
    SetRenderQueue(transparent ? RenderQueue::Transparent : RenderQueue::Geometry);
  }

  /// Bumps on every change of shader, property, keyword or queue.
  uint64_t Version() const { return _version; }

  /// The renderer that made this material as its own instance, if any.
  ObjectId InstanceOwner() const { return _instanceOwner; }
  void SetInstanceOwner(ObjectId owner) { _instanceOwner = owner; }

 private:
  const MaterialProperty* Find(std::string_view name) const;
  void Store(std::string_view name, MaterialPropertyKind kind, const Vec4& value);

  std::string _name;
  std::string _shader;
  std::vector<MaterialProperty> _properties;  // few per material: a linear search wins
  std::vector<std::string> _keywords;
  int _renderQueue = RenderQueue::Geometry;
  uint64_t _version = 1;
  ObjectId _instanceOwner;
};

}  // namespace engine
