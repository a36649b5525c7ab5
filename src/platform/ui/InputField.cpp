/*
 * Edits one line of UTF-8 text with the caret fixed at its end. Update gathers a frame's control
 * presses and typed text and passes them to Type, which edits the text and reports through
 * Changed. LateUpdate then aligns the text and places the caret from the resulting layout. Focus
 * is held both in the _focused flag and in the EventSystem selection, and the activate and
 * deactivate methods keep the two in step.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/text/Utf8.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace engine {

void InputField::Awake() {
  // Remembered here because KeepEndInView overwrites the component's alignment while the text is
  // too wide.
  if (const Text* shown = textComponent.Get()) _alignment = shown->alignment;
  Refresh();
}

void InputField::SetText(std::string_view text) {
  std::string clean = Utf8::Sanitize(text);
  if (characterLimit > 0) {
    clean = std::string(Utf8::FirstCodePoints(clean, static_cast<size_t>(characterLimit)));
  }
  // Compares after cleaning and cutting, so input that ends up as the current text notifies
  // nobody.
  if (clean == _text) return;
  _text = std::move(clean);
  Refresh();
  onValueChanged.Invoke(_text);
}

size_t InputField::CaretPosition() const { return Utf8::CountCodePoints(_text); }

void InputField::ActivateInputField() {
  if (_focused) return;
  _focused = true;
  _focusTime = Time::RealtimeSinceStartup();
  EventSystem::SetSelected(this);
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared before the selection is released, so an OnDeselect arriving from that call returns at
  // the guard above and onEndEdit is not raised twice.
  _focused = false;
  if (EventSystem::Selected() == this) EventSystem::SetSelected(nullptr);
  Refresh();
  onEndEdit.Invoke(_text);
}

void InputField::OnDisable() {
  // A closed popup just lets go of the focus.
  _focused = false;
  if (EventSystem::Selected() == this) EventSystem::SetSelected(nullptr);
  if (RectTransform* bar = caret.Get()) bar->gameObject().SetActive(false);
}

void InputField::OnPointerDown(const PointerEvent&) {
  if (interactable && CanvasGroup::InteractableOf(gameObject())) ActivateInputField();
}

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::Update() {
  // A script or the bot presses a field by its name, as a finger would.
  if (!_focused && interactable && Input::WasControlPressed(gameObject().Name()) &&
      CanvasGroup::InteractableOf(gameObject())) {
    ActivateInputField();
  }
  if (!_focused) return;
  const InputState& in = Input::State();
  // Control presses are applied before the frame's typed text; once Return has ended the edit,
  // Type's own focus test drops what follows.
  for (const std::string& control : in.pressedControls) {
    if (control == kBackspaceKey) Type("\b");
    if (control == kReturnKey) Type("\n");
  }
  if (!in.typedText.empty()) Type(in.typedText);
}

void InputField::Type(std::string_view typed) {
  // The copy lets a whole batch of characters raise onValueChanged at most once, and not at all if
  // it cancels itself out.
  const std::string before = _text;
  const size_t limit = characterLimit > 0 ? static_cast<size_t>(characterLimit) : SIZE_MAX;
  size_t count = Utf8::CountCodePoints(_text);
  for (size_t i = 0; i < typed.size() && _focused;) {
    const size_t n = Utf8::SequenceLength(typed, i);
    if (n == 0) {  // a malformed byte is not a character
      ++i;
      continue;
    }
    const char c = typed[i];
    if (n == 1 && (c == '\b' || c == 0x7F)) {
      if (Utf8::PopBack(_text)) --count;
    } else if (n == 1 && (c == '\n' || c == '\r')) {
      // Reports the change first, so onValueChanged listeners hear the final text before onEndEdit
      // does.
      Changed(before);
      DeactivateInputField();
      return;
    } else if (n == 1 && static_cast<unsigned char>(c) < 0x20) {
      // other control characters (tabs, escapes) are not part of a name
    } else if (count < limit) {
      // Appends the whole sequence of n bytes, so a multi-byte character is never split.
      _text.append(typed.substr(i, n));
      ++count;
    }
    i += n;
  }
  Changed(before);
}

bool InputField::Changed(const std::string& before) {
  if (_text == before) return false;
  Refresh();
  onValueChanged.Invoke(_text);
  return true;
}

void InputField::Refresh() {
  if (Text* shown = textComponent.Get()) {
    shown->richText = false;  // a typed "<b>" stays "<b>"
    shown->wrap = false;      // one line
    shown->SetText(_text);
  }
  if (GameObject* hint = placeholder.Get()) hint->SetActive(_text.empty());
}

void InputField::KeepEndInView() {
  Text* shown = textComponent.Get();
  RectTransform* rect = shown ? shown->gameObject().GetComponent<RectTransform>() : nullptr;
  if (!rect) return;
  const UIRect box = rect->Frame().rect;
  // Restores the original alignment before measuring, so a text that has become short enough
  // returns to it.
  shown->alignment = _alignment;
  const Text::Layout& layout = shown->LayoutFor(box);
  const bool overflows =
      !layout.lineWidths.empty() && layout.lineWidths.front() > box.Size().x + 0.5f;
  if (!overflows) return;
  shown->alignment = UITextAnchor::MiddleRight;
  shown->LayoutFor(box);  // the caret reads this layout
}

void InputField::LateUpdate() {
  // Must come before CaretPoint is read below, since it may switch the alignment and lay the text
  // out again.
  KeepEndInView();
  RectTransform* bar = caret.Get();
  if (!bar) return;
  // Blinks twice a second, on at the moment of focus.
  const double since = Time::RealtimeSinceStartup() - _focusTime;
  // The bar shows in the first half of each second since focus: on at 0.3, off at 0.7, on again at
  // 1.2.
  const bool on = _focused && std::fmod(since, 1.0) < 0.5;
  if (bar->gameObject().ActiveSelf() != on) bar->gameObject().SetActive(on);
  Text* shown = textComponent.Get();
  if (!on || !shown) return;
  // The caret sits after the last glyph of the text's latest layout.
  const Vec2 end = shown->CaretPoint();
  bar->anchorMin = bar->anchorMax = Vec2(0.5f);
  bar->anchoredPosition = end;
}

}  // namespace engine
