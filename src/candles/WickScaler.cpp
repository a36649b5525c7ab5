#include "candles/WickScaler.h"

#include "platform/Transform.h"

void WickScaler::Awake() {
  _localScale = transform().LocalScale();
  const engine::Transform* parent = transform().Parent();
  _parentScale = parent ? parent->LocalScale() : engine::Vec3(1);
  const engine::Vec3 l = _localScale;
  const engine::Vec3 p = _parentScale;
  _firstScale = engine::Vec3(l.x * p.y, l.y * p.x, l.z * p.z);
}

void WickScaler::Update() {
  const engine::Transform* parent = transform().Parent();
  if (!parent) return;
  const engine::Vec3 p = parent->LocalScale();
  // A candle never shrinks to nothing; a zero scale would only come from a broken template.
  if (p.x == 0 || p.y == 0 || p.z == 0) return;
  _parentScale = p;
  transform().SetLocalScale(
      engine::Vec3(_firstScale.x / p.y, _firstScale.y / p.x, _firstScale.z / p.z));
}
