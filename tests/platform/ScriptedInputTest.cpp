// Scripts that drive the game: timed events, events paced by the one before, and presses
// that wait for their control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ScriptedInput.h"
#include "platform/World.h"
#include "platform/ui/Button.h"

namespace {

// A fresh state for each poll, so the result holds only the presses fired by that call. The script
// itself remembers its progress, so the tests poll with growing times.
std::vector<std::string> PressesAt(engine::ScriptedInput& script, double time) {
  engine::InputState state;
  script.Poll(time, state);
  return state.pressedControls;
}

TEST(ScriptedInputTest, BadLinesAreNamedByNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case& c :
       {Case{"{\"press\": \"A\"}", "line 1: needs a time"},
        Case{"# note\n{\"t\": -1, \"press\": \"A\"}", "line 2: needs a time"},
        Case{"{\"t\": 0, \"press\": \"A\", \"when\": \"later\"}", "line 1: \"when\""},
        Case{"{\"t\": 0, \"text\": \"x\", \"when\": \"shown\"}", "line 1: \"when\""}}) {
    std::string error;
    EXPECT_FALSE(engine::ScriptedInput::Parse(c.text, &error)) << c.text;
    // Finding the text at position 0 is a prefix test, so the rest of the message may change. The
    // second case shows that comment lines count in the numbering.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(ScriptedInputTest, AfterCountsFromWhenTheEventBeforeFired) {
  std::string error;
  auto script = engine::ScriptedInput::Parse(
      "{\"t\": 1, \"press\": \"A\"}\n{\"after\": 2, \"press\": \"B\"}\n", &error);
  ASSERT_TRUE(script) << error;
  EXPECT_TRUE(PressesAt(*script, 0.5).empty());
  EXPECT_EQ(PressesAt(*script, 1.5), std::vector<std::string>{"A"});  // fired late, at 1.5
  EXPECT_TRUE(PressesAt(*script, 3.0).empty());
  // The second event is due at 1.5 + 2 = 3.5. Counted from the planned time of 1 it would have
  // fired in the poll at 3.0.
  EXPECT_EQ(PressesAt(*script, 3.5), std::vector<std::string>{"B"});
  EXPECT_TRUE(script->Finished());
}

TEST(ScriptedInputTest, APressWhenShownWaitsForItsControlAndHoldsWhatFollows) {
  // Neither Parse nor Poll is handed this world, yet the control is looked up in it, so it has to
  // exist while the script is polled.
  engine::World world;
  std::string error;
  auto script = engine::ScriptedInput::Parse(
      "{\"t\": 0, \"press\": \"Card\", \"when\": \"shown\"}\n{\"after\": 0, \"press\": "
      "\"Other\"}\n",
      &error);
  ASSERT_TRUE(script) << error;
  EXPECT_TRUE(PressesAt(*script, 1).empty()) << "no such control yet";
  engine::GameObject& card = world.CreateGameObject("Card");
  card.AddComponent<engine::Button>();
  card.SetActive(false);
  EXPECT_TRUE(PressesAt(*script, 2).empty()) << "inactive";
  card.SetActive(true);
  // Both fire in one poll: "Other" waits 0 seconds after "Card", and that delay starts only when
  // "Card" is finally pressed.
  EXPECT_EQ(PressesAt(*script, 3), (std::vector<std::string>{"Card", "Other"}));
}

}  // namespace
