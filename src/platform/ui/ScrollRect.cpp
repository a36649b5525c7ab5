/*
 * Slides a content rectangle beneath a viewport. Drags, inertia and outside callers all go through
 * SetOffset, which clamps the offset, places the content and tells listeners. OnDrag builds up
 * _velocity, and Update spends it once the drag is over.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace engine {

Vec2 ScrollRect::ViewportSize() const {
  if (RectTransform* v = viewport.Get()) return v->Size();
  if (auto* own = gameObject().GetComponent<RectTransform>()) return own->Size();
  return Vec2(0);
}

Vec2 ScrollRect::MaxOffset() const {
  RectTransform* c = content.Get();
  if (!c) return Vec2(0);
  // Content smaller than the viewport gives 0 on that axis, so it cannot scroll there.
  return glm::max(Vec2(0), c->Size() - ViewportSize());
}

void ScrollRect::SetOffset(Vec2 offset) {
  const Vec2 limit = MaxOffset();
  offset = glm::clamp(offset, Vec2(0), limit);
  if (!horizontal) offset.x = 0;
  if (!vertical) offset.y = 0;
  if (offset == _offset) {
    // The content is placed again even for an unchanged offset, but no event is raised.
    ApplyToContent();
    return;
  }
  _offset = offset;
  ApplyToContent();
  onValueChanged.Invoke(_offset);
}

void ScrollRect::ApplyToContent() {
  RectTransform* c = content.Get();
  if (!c) return;
  c->anchorMin.y = c->anchorMax.y = 1;
  c->pivot = Vec2(0, 1);
  c->anchoredPosition = Vec2(-_offset.x, _offset.y);
}

float ScrollRect::PixelsPerUnit() const {
  auto* own = gameObject().GetComponent<RectTransform>();
  const float scale = own ? std::abs(own->Frame().scale.y) : 1;
  // OnDrag divides by this value, so a scale of zero falls back to 1.
  return scale > 0 ? scale : 1;
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
  _dragging = true;
  _velocity = Vec2(0);
  _lastDragTime = Time::RealtimeSinceStartup();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  // Dragging the finger up moves the content up: the offset grows downwards.
  const Vec2 delta = event.delta / PixelsPerUnit();
  const Vec2 step(-delta.x, delta.y);
  const double now = Time::RealtimeSinceStartup();
  const float dt = static_cast<float>(now - _lastDragTime);
  _lastDragTime = now;
  // Each event contributes 80% of the new speed, which evens out jitter: a steady 1000 reads 800,
  // then 960. Events at the same instant still scroll but leave the speed alone.
  if (dt > 0) _velocity = glm::mix(_velocity, step / dt, 0.8f);
  SetOffset(_offset + step);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
  _dragging = false;
  if (!inertia) _velocity = Vec2(0);
}

void ScrollRect::Update() {
  if (_dragging || _velocity == Vec2(0)) return;
  const float dt = Time::UnscaledDeltaTime();
  if (dt <= 0) return;
  // The power makes the decay independent of frame rate: at 0.135, half a second leaves about 37%
  // of the speed.
  _velocity *= std::pow(decelerationRate, dt);
  if (glm::length(_velocity) < 1) _velocity = Vec2(0);
  const Vec2 before = _offset;
  SetOffset(_offset + _velocity * dt);
  // Against an end the flick is spent.
  if (_offset == before) _velocity = Vec2(0);
}

}  // namespace engine
