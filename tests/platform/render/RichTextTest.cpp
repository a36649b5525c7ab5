/*
 * Tests the path from tagged text to drawable runs. RichText::Parse splits a string into runs of
 * one style, Strip gives the same text without styles, and DecodeUtf8 turns bytes into code
 * points. The last test goes through Text3D, whose runs and version number must follow its text
 * and style members.
 */
#include <gtest/gtest.h>

#include "platform/World.h"
#include "platform/render/RichText.h"
#include "platform/render/Text3D.h"

namespace engine {
namespace {

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

// The defaults equal the base style handed to Parse below, white at size 40, so a row names just
// what its tags change. Change the two together.
struct Expected {
  std::string text;
  Color color = kWhite;
  float size = 40;
  float monospace = 0;
  bool bold = false;
};

struct ParseCase {
  const char* name;
  std::string input;
  std::vector<Expected> runs;
};

TEST(RichText, ParsesRunsOfOneStyle) {
  // Relative values resolve against the base size of 40: 0.5em is 20, 50% is 20 and +4 is 44. A
  // closing tag returns to the style outside it, and a tag left open lasts to the end of the text.
  const ParseCase cases[] = {
      {"plain", "+12$", {{"+12$"}}},
      {"empty", "", {}},
      {"nested colours",
       "a<color=#FF0000>b<color=green>c</color>d</color>e",
       {{"a"}, {"b", kRed}, {"c", kGreen}, {"d", kRed}, {"e"}}},
      {"short hex and shorthand", "<color=#F00>r</color><#00FF00>g", {{"r", kRed}, {"g", kGreen}}},
      {"quoted name, any case", "<COLOR=\"Red\">x</Color>y", {{"x", kRed}, {"y"}}},
      {"monospace in em and points",
       "<mspace=0.5em>12:30</mspace> <mspace=8>x",
       {{"12:30", kWhite, 40, 20}, {" "}, {"x", kWhite, 40, 8}}},
      {"sizes",
       "<size=50%>a</size><size=+4>b<size=30>c</size></size>",
       {{"a", kWhite, 20}, {"b", kWhite, 44}, {"c", kWhite, 30}}},
      {"bold", "<b>x</b>y", {{"x", kWhite, 40, 0, true}, {"y"}}},
      {"unknown tag shown as written", "<wave>hi</wave>", {{"<wave>hi</wave>"}}},
      {"bad value shown as written", "<color=#GG0000>x</color>", {{"<color=#GG0000>x"}}},
      {"lone brackets", "1 < 2 > 0 <", {{"1 < 2 > 0 <"}}},
      {"closing with nothing open", "</color>x</size>", {{"x"}}},
      {"line break", "a<br>b", {{"a\nb"}}},
      {"utf-8", "Crème <color=red>brûlée ✓</color>", {{"Crème "}, {"brûlée ✓", kRed}}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TextRun> runs = RichText::Parse(c.input, kWhite, 40);
    ASSERT_EQ(runs.size(), c.runs.size());
    std::string joined;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_EQ(runs[i].color, c.runs[i].color) << runs[i].text;
      EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].size) << runs[i].text;
      EXPECT_FLOAT_EQ(runs[i].monospace, c.runs[i].monospace) << runs[i].text;
      EXPECT_EQ(runs[i].bold, c.runs[i].bold) << runs[i].text;
      joined += runs[i].text;
    }
    // Strip must agree with the parser on which tags are markup and which are shown as written.
    EXPECT_EQ(RichText::Strip(c.input), joined);
  }
}

TEST(RichText, DecodesUtf8AndReplacesBrokenSequences) {
  EXPECT_EQ(DecodeUtf8("aé✓😀"), (std::u32string{U'a', U'é', U'✓', U'😀'}));
  // The literal is split because a hex escape takes as many hex digits as follow, and 'a' is one.
  EXPECT_EQ(DecodeUtf8("\xFF"
                       "a"),
            (std::u32string{0xFFFD, U'a'}));
  // Each byte of a broken sequence gives its own replacement character, so two bytes give two.
  EXPECT_EQ(DecodeUtf8("\xE2\x9C"), (std::u32string{0xFFFD, 0xFFFD}));  // cut short
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong '/'
  EXPECT_EQ(DecodeUtf8(RichText::Strip("<b>Ç</b>")), std::u32string{U'Ç'});
}

TEST(Text3D, RunsFollowTextAndStyleChanges) {
  World world;
  Text3D& label = world.CreateGameObject("Gain").AddComponent<Text3D>("+<color=red>5</color>$");
  label.fontSize = 20;
  EXPECT_EQ(label.VisibleText(), "+5$");
  ASSERT_EQ(label.Runs().size(), 3u);
  EXPECT_EQ(label.Runs()[1].color, kRed);
  EXPECT_FLOAT_EQ(label.Runs()[0].size, 20);

  const uint64_t version = label.Version();
  label.SetText("+<color=red>5</color>$");  // a label refreshed every frame with no change
  EXPECT_EQ(label.Version(), version);
  // Style members are assigned directly, not through SetText, yet the next read of the runs and
  // the version must reflect them.
  label.color = kGreen;
  EXPECT_EQ(label.Runs()[0].color, kGreen);
  EXPECT_GT(label.Version(), version);
  label.richText = false;
  EXPECT_EQ(label.VisibleText(), "+<color=red>5</color>$");
}

}  // namespace
}  // namespace engine
