/*
 * Stores a material's shader name, properties, keywords and render queue, and counts changes to
 * them in one version number. Setters compare first and leave the version alone when nothing
 * differs, so a reader that remembers Version() can skip unchanged materials. Numeric properties
 * pass through Store() and textures through SetTexture(); both reuse an entry of the same name, so
 * names stay unique and keep their first-set order. Keywords are held sorted, which their binary
 * searches depend on.
 */
#include "platform/render/Material.h"

#include <algorithm>

#include "platform/render/Texture.h"

namespace engine {

Material::Material(std::string shader, std::string name)
    : _name(std::move(name)), _shader(std::move(shader)) {}

// Written out so that `_instanceOwner` is left at its default. A new member must be added here and
// in the assignment by hand.
Material::Material(const Material& other)
    : _name(other._name),
      _shader(other._shader),
      _properties(other._properties),
      _keywords(other._keywords),
      _renderQueue(other._renderQueue),
      _version(other._version) {}

Material& Material::operator=(const Material& other) {
  if (this == &other) return *this;
  _name = other._name;
  _shader = other._shader;
  _properties = other._properties;
  _keywords = other._keywords;
  _renderQueue = other._renderQueue;
  // Counts on from this material's own version rather than taking the other's: at version 9,
  // copying one at version 3 gives 10, so the number cannot fall back to one already seen.
  ++_version;  // the owner stays: a renderer's instance is still its own after the copy
  return *this;
}

void Material::SetShader(std::string shader) {
  if (shader == _shader) return;
  _shader = std::move(shader);
  ++_version;
}

// The pointer goes into the vector, so adding a property may invalidate it.
const MaterialProperty* Material::Find(std::string_view name) const {
  for (const MaterialProperty& p : _properties) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

void Material::Store(std::string_view name, MaterialPropertyKind kind, const Vec4& value) {
  for (MaterialProperty& p : _properties) {
    if (p.name != name) continue;
    // Kind counts too: storing the same four numbers as a vector instead of a colour is a change.
    // A NaN never equals itself, so storing one bumps the version each time.
    if (p.kind == kind && p.value == value) return;
    p.kind = kind;
    p.value = value;
    // Drops the reference held if the entry was a texture until now.
    p.texture.reset();
    ++_version;
    return;
  }
  _properties.push_back({std::string(name), kind, value, nullptr});
  ++_version;
}

void Material::SetColor(std::string_view name, const Color& color) {
  Store(name, MaterialPropertyKind::Color, Vec4(color.r, color.g, color.b, color.a));
}

Color Material::GetColor(std::string_view name, const Color& fallback) const {
  const MaterialProperty* p = Find(name);
  if (!p || (p->kind != MaterialPropertyKind::Color && p->kind != MaterialPropertyKind::Vector)) {
    return fallback;
  }
  return {p->value.x, p->value.y, p->value.z, p->value.w};
}

void Material::SetFloat(std::string_view name, float value) {
  Store(name, MaterialPropertyKind::Float, Vec4(value, 0, 0, 0));
}

float Material::GetFloat(std::string_view name, float fallback) const {
  const MaterialProperty* p = Find(name);
  return p && p->kind == MaterialPropertyKind::Float ? p->value.x : fallback;
}

void Material::SetVector(std::string_view name, const Vec4& value) {
  Store(name, MaterialPropertyKind::Vector, value);
}

Vec4 Material::GetVector(std::string_view name, const Vec4& fallback) const {
  const MaterialProperty* p = Find(name);
  if (!p || (p->kind != MaterialPropertyKind::Color && p->kind != MaterialPropertyKind::Vector)) {
    return fallback;
  }
  return p->value;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  for (MaterialProperty& p : _properties) {
    if (p.name != name) continue;
    // Compares pointers, not pixels: setting the same texture object again does not bump the
    // version, even if its content has changed.
    if (p.kind == MaterialPropertyKind::Texture && p.texture == texture) return;
    p.kind = MaterialPropertyKind::Texture;
    p.value = Vec4(0);
    p.texture = std::move(texture);
    ++_version;
    return;
  }
  // A null texture also creates an entry, so HasProperty() is then true while GetTexture() returns
  // null.
  _properties.push_back(
      {std::string(name), MaterialPropertyKind::Texture, Vec4(0), std::move(texture)});
  ++_version;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const MaterialProperty* p = Find(name);
  return p && p->kind == MaterialPropertyKind::Texture ? p->texture : nullptr;
}

void Material::EnableKeyword(std::string_view keyword) {
  // Finds the first keyword not less than the new one, which is also where it must be inserted:
  // "B" goes between "A" and "C".
  auto it = std::lower_bound(_keywords.begin(), _keywords.end(), keyword);
  if (it != _keywords.end() && *it == keyword) return;
  _keywords.insert(it, std::string(keyword));
  ++_version;
}

void Material::DisableKeyword(std::string_view keyword) {
  auto it = std::lower_bound(_keywords.begin(), _keywords.end(), keyword);
  // lower_bound may stop at a larger keyword, so without the equality test an absent name would
  // erase its neighbour.
  if (it == _keywords.end() || *it != keyword) return;
  _keywords.erase(it);
  ++_version;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::binary_search(_keywords.begin(), _keywords.end(), keyword);
}

void Material::SetRenderQueue(int queue) {
  if (queue == _renderQueue) return;
  _renderQueue = queue;
  ++_version;
}

}  // namespace engine
