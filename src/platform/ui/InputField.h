#pragma once
// A one-line text box (the brand name). A press, or a press of its name, focuses it; while
// focused it takes the frame's typed text (InputState::typedText). Keys arrive as
// characters of the typed text or as control names in InputState::pressedControls:
//   backspace: the character U+0008 ("\b") or the control "Backspace" - removes the last
//              character;
//   return:    "\n" or "\r", or the control "Return" - ends the edit.
// Other control characters are ignored. The limit counts characters (code points), not
// bytes. The text is shown exactly as typed: the text component's mark-up is switched off.
// Editing ends (listeners of onEndEdit hear the text) on return, on a press elsewhere, or
// by DeactivateInputField. A text wider than its rectangle shows its end, where the caret
// is (put a RectMask2D on the field to clip the start).
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIPointer.h"

namespace engine {

class InputField final : public Component, public UIPointerHandler {
  ENGINE_COMPONENT(InputField)

 public:
  static constexpr const char* kBackspaceKey = "Backspace";
  static constexpr const char* kReturnKey = "Return";

  Ref<Text> textComponent;
  Ref<GameObject> placeholder;  // shown while the text is empty
  Ref<RectTransform> caret;     // a thin bar under the text object, blinking while focused
  int characterLimit = 0;       // code points; 0: no limit
  bool interactable = true;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return _text; }
  /// Replaces the text (malformed UTF-8 dropped, cut at the limit) without ending an edit.
  void SetText(std::string_view text);
  bool IsFocused() const { return _focused; }
  /// Characters before the caret (the caret stays at the end of the text).
  size_t CaretPosition() const;

  void ActivateInputField();
  void DeactivateInputField();

  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnDeselect() override;

 private:
  void Type(std::string_view typed);
  void Refresh();
  void KeepEndInView();
  bool Changed(const std::string& before);

  std::string _text;
  bool _focused = false;
  double _focusTime = 0;
  UITextAnchor _alignment = UITextAnchor::MiddleCenter;  // the text's own, while it fits
};

}  // namespace engine
