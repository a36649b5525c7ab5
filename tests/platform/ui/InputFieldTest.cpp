// The brand-name box: focus, the character limit in code points, literal mark-up, keys.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "platform/text/Utf8.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace uitest {
namespace {

using engine::Vec2;

// Sets up an input box with a label as its child, a Counter that hears the end of each edit, and a
// second element below to tap when focus has to leave the box.
class InputFieldTest : public UIFixture {
 protected:
  InputFieldTest() {
    engine::GameObject& box = Element("BrandInput", {800, 140});
    Picture(box);
    field = &box.AddComponent<engine::InputField>();
    engine::GameObject& label = Element("Text", {760, 120}, Vec2(0), &box);
    text = &label.AddComponent<engine::Text>();
    // The label lies over the box; as a raycast target it would be the topmost hit in place of the
    // box.
    text->raycastTarget = false;
    field->textComponent = *text;
    listener = &world.CreateGameObject("Listener").AddComponent<Counter>();
    field->onEndEdit.AddListener(*listener, &Counter::Text);
    // Centred at (540, 360), 600 below the box, where the focus test taps.
    Element("Elsewhere", {200, 200}, {0, -600}).AddComponent<engine::Image>();
    world.Step(0.02f);
  }

  engine::InputField* field = nullptr;
  engine::Text* text = nullptr;
  Counter* listener = nullptr;
};

TEST_F(InputFieldTest, TypingNeedsTheFocusThatAPressGives) {
  // Without focus the characters are dropped, not kept for later.
  Type("ignored");
  EXPECT_EQ(field->text(), "");
  Tap({540, 960});
  EXPECT_TRUE(field->IsFocused());
  Type("Wick & Co");
  EXPECT_EQ(field->text(), "Wick & Co");
  EXPECT_EQ(text->text(), "Wick & Co");
  // A press elsewhere ends the edit and tells the listeners.
  Tap({540, 360});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(listener->texts, std::vector<std::string>{"Wick & Co"});
  Type("more");
  EXPECT_EQ(field->text(), "Wick & Co");
}

TEST_F(InputFieldTest, TheLimitCountsCharactersNotBytes) {
  struct Case {
    int limit;
    const char* typed;
    const char* kept;
  };
  // In the last row the limit of 4 tells two readings apart: if the stray bytes counted, they and
  // ab would fill it and z would be lost.
  const Case cases[] = {
      {5, "h\xC3\xA9llo w\xC3\xB6rld", "h\xC3\xA9llo"},  // é is two bytes
      {3, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E!",
       "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},                                      // 日本語
      {2, "\xF0\x9F\x95\xAF\xF0\x9F\x95\xAFx", "\xF0\x9F\x95\xAF\xF0\x9F\x95\xAF"},  // 🕯🕯
      {4, "ab\xFF\xC3z", "abz"},  // malformed bytes are not characters
  };
  field->ActivateInputField();
  for (const Case& c : cases) {
    // The field stays focused from row to row, so the old text must go before the next one is
    // typed.
    field->SetText("");
    field->characterLimit = c.limit;
    Type(c.typed);
    EXPECT_EQ(field->text(), c.kept) << c.typed;
    // The caret counts code points as well: 5 after the first row, though the text is 6 bytes
    // long.
    EXPECT_EQ(field->CaretPosition(), engine::Utf8::CountCodePoints(c.kept));
  }
  field->characterLimit = 3;
  field->SetText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");  // set from code: cut the same way
  EXPECT_EQ(field->text(), "\xC3\xA9\xC3\xA9\xC3\xA9");
}

TEST_F(InputFieldTest, MarkUpIsShownExactlyAsTyped) {
  field->ActivateInputField();
  Type("<b>Big</b> <color=red>Wax");
  EXPECT_EQ(field->text(), "<b>Big</b> <color=red>Wax");
  EXPECT_FALSE(text->richText);
  EXPECT_EQ(text->VisibleText(), "<b>Big</b> <color=red>Wax");
  engine::UISystem::Current().BuildDrawList({1080, 1920});
  const auto& glyphs =
      text->LayoutFor(text->gameObject().GetComponent<engine::RectTransform>()->Frame().rect)
          .glyphs;
  // Each typed character has its glyph, tags and space included: 3 + 3 + 4 + 1 + 11 + 3 = 25.
  // Glyph 20 is the d of red, still in the label's own colour.
  ASSERT_EQ(glyphs.size(), 25u);
  EXPECT_EQ(glyphs[0].codePoint, U'<');
  EXPECT_FALSE(glyphs[1].bold);
  EXPECT_EQ(glyphs[20].color, text->color);
}

TEST_F(InputFieldTest, BackspaceAndReturn) {
  field->ActivateInputField();
  Type("Caf\xC3\xA9");
  Type("\b");  // the whole two-byte é goes
  EXPECT_EQ(field->text(), "Caf");
  Press(engine::InputField::kBackspaceKey);
  EXPECT_EQ(field->text(), "Ca");
  // Ca takes two of the three backspaces; the third finds the field empty.
  Type("\b\b\bX");  // backspace on empty does nothing
  EXPECT_EQ(field->text(), "X");
  Type("Y\nZ");  // return ends the edit; what follows it is not typed
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(listener->texts, std::vector<std::string>{"XY"});
  field->ActivateInputField();
  // Return ends the edit again and reports it, though nothing was typed since the last one.
  Press(engine::InputField::kReturnKey);
  EXPECT_EQ(listener->texts.size(), 2u);
}

TEST_F(InputFieldTest, ANameWiderThanTheBoxShowsItsEndWhereTheCaretIs) {
  text->fontSize = 68;
  text->alignment = engine::UITextAnchor::MiddleCenter;
  // Called again because the fixture set the field up before the alignment was changed here.
  field->Awake();  // the alignment the text was made with
  Tap({540, 960});
  Type("Glow");
  world.Step(0.02f);
  EXPECT_EQ(text->alignment, engine::UITextAnchor::MiddleCenter) << "a short name keeps its place";
  Type("WWWWWWWWWWWWWWWWWWWWWW");
  world.Step(0.02f);
  EXPECT_EQ(text->alignment, engine::UITextAnchor::MiddleRight);
  // The caret stays inside the box, after the last letter.
  EXPECT_LE(text->CaretPoint().x, 380 + 1.0f);
  for (int i = 0; i < 22; ++i) Press(engine::InputField::kBackspaceKey);
  world.Step(0.02f);
  EXPECT_EQ(field->text(), "Glow");
  EXPECT_EQ(text->alignment, engine::UITextAnchor::MiddleCenter);
}

}  // namespace
}  // namespace uitest
