// Laying rich text out into glyph quads: alignment, anchors, monospace digits, wrapping,
// line breaks, styles, and what the quads point at in the atlas.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/RichText.h"
#include "platform/text/TextLayout.h"

namespace {

using engine::TextAlignment;
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextLayoutOptions;
using engine::Vec2;

// Lays text out with the default font family and inspects the resulting lines and quads. Measures
// depend on which font is installed, so the tests compare values with each other or with font
// metrics, and use fixed numbers only where the markup or the options set them.
class TextLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    fonts = engine::FontFamily::Default();
    // Skipping in SetUp also keeps the test body from running, so the tests can use fonts without
    // a null check.
    if (!fonts) GTEST_SKIP() << "no Comfortaa or DejaVu font installed";
  }

  TextLayout Layout(const std::string& markup, TextLayoutOptions options = {}, float size = 40) {
    TextLayout layout;
    // Markup is parsed first, with opaque white and the given size as the style for text outside
    // tags, and the parsed runs are then laid out.
    engine::LayoutText(*fonts, engine::RichText::Parse(markup, {1, 1, 1, 1}, size), options,
                       layout);
    return layout;
  }

  std::shared_ptr<engine::FontFamily> fonts;
};

TEST_F(TextLayoutTest, AlignmentAndAnchorPlaceTheBlockAroundTheOrigin) {
  struct Case {
    TextAlignment alignment;
    TextAnchor anchor;
  };
  const Case cases[] = {{TextAlignment::Left, TextAnchor::Top},
                        {TextAlignment::Center, TextAnchor::Middle},
                        {TextAlignment::Right, TextAnchor::Bottom},
                        {TextAlignment::Center, TextAnchor::Baseline}};
  for (const Case& c : cases) {
    // The tens digit of the trace is the alignment and the ones digit the anchor, so a failure
    // tells which case it came from.
    SCOPED_TRACE(int(c.alignment) * 10 + int(c.anchor));
    TextLayoutOptions options;
    options.alignment = c.alignment;
    options.anchor = c.anchor;
    TextLayout layout = Layout("Candle Co", options);
    ASSERT_GT(layout.size.x, 0);
    ASSERT_GT(layout.size.y, 0);
    EXPECT_FLOAT_EQ(layout.max.x - layout.min.x, layout.size.x);
    EXPECT_FLOAT_EQ(layout.max.y - layout.min.y, layout.size.y);
    switch (c.alignment) {
      case TextAlignment::Left:
        EXPECT_FLOAT_EQ(layout.min.x, 0);
        break;
      case TextAlignment::Center:
        // Centred means the left and right edges are equally far from x = 0.
        EXPECT_FLOAT_EQ(layout.min.x, -layout.max.x);
        break;
      case TextAlignment::Right:
        EXPECT_FLOAT_EQ(layout.max.x, 0);
        break;
    }
    switch (c.anchor) {
      case TextAnchor::Top:
        EXPECT_FLOAT_EQ(layout.max.y, 0);
        break;
      case TextAnchor::Middle:
        EXPECT_NEAR(layout.min.y, -layout.max.y, 1e-4);
        break;
      case TextAnchor::Bottom:
        EXPECT_FLOAT_EQ(layout.min.y, 0);
        break;
      case TextAnchor::Baseline:
        // Baseline anchoring puts the first line's baseline at y = 0, so letters stand on the
        // origin whatever the height of the block.
        EXPECT_FLOAT_EQ(layout.lines[0].baseline, 0);
        break;
    }
    // Ink stays within the block's box, apart from the quads' transparent margin.
    const float margin = 8;
    for (const auto& q : layout.quads) {
      EXPECT_GE(q.min.x, layout.min.x - margin);
      EXPECT_LE(q.max.x, layout.max.x + margin);
    }
  }
}

TEST_F(TextLayoutTest, SizeScalesEveryMeasure) {
  const Vec2 small = engine::MeasureText(*fonts, "Best 1200", 20);
  const Vec2 large = engine::MeasureText(*fonts, "Best 1200", 60);
  // Three times the size must give three times the measure, within 2 percent of the small one.
  EXPECT_NEAR(large.x, small.x * 3, small.x * 0.02);
  EXPECT_NEAR(large.y, small.y * 3, small.y * 0.02);
  EXPECT_EQ(engine::MeasureText(*fonts, "", 40), Vec2(0));
}

TEST_F(TextLayoutTest, MonospaceGivesEveryDigitTheSameCell) {
  TextLayoutOptions left;
  left.alignment = TextAlignment::Left;
  TextLayout ones = Layout("<mspace=20>1111</mspace>", left);
  TextLayout eights = Layout("<mspace=20>8888</mspace>", left);
  // Four digits in cells of 20 make 80, whatever the width of the glyphs themselves.
  EXPECT_FLOAT_EQ(ones.size.x, 80);
  EXPECT_FLOAT_EQ(eights.size.x, 80);
  ASSERT_EQ(ones.quads.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // Each glyph sits in the middle of its own cell.
    const float centre = (ones.quads[i].min.x + ones.quads[i].max.x) * 0.5f;
    // Cell centres lie at 10, 30, 50 and 70. The tolerance of 2.5 allows for ink that is not
    // centred in its glyph.
    EXPECT_NEAR(centre, 10 + 20 * float(i), 2.5f) << i;
  }
  // Em-relative cells scale with the size.
  EXPECT_FLOAT_EQ(Layout("<mspace=0.5em>00</mspace>", left, 40).size.x, 40);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndInsideWordsLongerThanTheLine) {
  TextLayoutOptions options;
  options.alignment = TextAlignment::Left;
  options.maxWidth = 200;
  TextLayout layout = Layout("wax wick glitter ribbon mould", options);
  ASSERT_GE(layout.lines.size(), 2u);
  size_t glyphs = 0;
  for (const auto& line : layout.lines) {
    EXPECT_LE(line.width, options.maxWidth + 0.01f);
    glyphs += line.quadCount;
  }
  // Spaces produce no quads, so the lines together hold just the 25 letters. A lost or doubled
  // glyph at a wrap would change the sum.
  EXPECT_EQ(glyphs, std::string("waxwickglitterribbonmould").size());

  // There is no space to break at, so the word has to be split between letters. The quad count
  // below shows that no letter is dropped and no hyphen added.
  TextLayout word = Layout("supercalifragilistic", options);
  EXPECT_GE(word.lines.size(), 2u);
  for (const auto& line : word.lines) EXPECT_LE(line.width, options.maxWidth + 0.01f);
  EXPECT_EQ(word.quads.size(), std::string("supercalifragilistic").size());
}

TEST_F(TextLayoutTest, LineBreaksStackLinesDownwards) {
  TextLayoutOptions options;
  options.lineSpacing = 1.5f;
  TextLayout layout = Layout("Level<br>Complete", options);
  ASSERT_EQ(layout.lines.size(), 2u);
  // Y points up, so the second line has the smaller baseline and the difference is positive.
  const float step = layout.lines[0].baseline - layout.lines[1].baseline;
  // LineHeight is relative to the font size: it is multiplied by the size of 40 and then by the
  // line spacing.
  EXPECT_NEAR(step, fonts->Regular().LineHeight() * 40 * 1.5f, 0.01f);
  EXPECT_EQ(layout.lines[0].quadCount, 5u);
  EXPECT_EQ(layout.lines[1].quadCount, 8u);
  // Each centred line about x = 0.
  for (const auto& line : layout.lines) EXPECT_NEAR(line.left, -line.width * 0.5f, 1e-3);
  // An empty line still takes its height.
  EXPECT_EQ(Layout("a\n\nb").lines.size(), 3u);
}

TEST_F(TextLayoutTest, RunsKeepTheirColourStyleAndFace) {
  TextLayout layout = Layout("a<color=#FF0000>b</color><b>c</b><i>d</i>");
  ASSERT_EQ(layout.quads.size(), 4u);
  EXPECT_EQ(layout.quads[0].color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(layout.quads[1].color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(layout.quads[0].shear, 0);
  // Italic is a slant on the quad, not a face of its own, so only the shear tells it apart from
  // upright text.
  EXPECT_GT(layout.quads[3].shear, 0);
  const auto& regularPages = fonts->Face(false).Pages();
  const auto& boldPages = fonts->Face(true).Pages();
  // A quad must take its texture from the pages of the face it was set in. If the family has no
  // bold file, both lists belong to the same face and the checks still hold.
  EXPECT_NE(std::find(regularPages.begin(), regularPages.end(), layout.quads[0].texture),
            regularPages.end());
  EXPECT_NE(std::find(boldPages.begin(), boldPages.end(), layout.quads[2].texture),
            boldPages.end());
}

TEST_F(TextLayoutTest, QuadsPointAtInkInTheAtlas) {
  TextLayout layout = Layout("$7");
  ASSERT_EQ(layout.quads.size(), 2u);
  for (const auto& q : layout.quads) {
    ASSERT_TRUE(q.texture);
    const engine::Texture& page = *q.texture;
    // The centre row of a glyph's box crosses some ink; the box's corner is margin.
    int ink = 0;
    // Texture coordinates run from 0 to 1 and are scaled by the page size to get pixels; this is
    // the row halfway up the glyph's box.
    const int y = int((q.uvMin.y + q.uvMax.y) * 0.5f * float(page.Height()));
    for (int x = int(q.uvMin.x * float(page.Width())); x < int(q.uvMax.x * float(page.Width()));
         ++x) {
      ink += page.GetPixel(x, y).a > 0.5f;
    }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(
        page.GetPixel(int(q.uvMin.x * float(page.Width())), int(q.uvMin.y * float(page.Height())))
            .a,
        0);
  }
}

TEST_F(TextLayoutTest, NewGlyphsAreBakedOnceAndMissingOnesShowAsQuestionMarks) {
  TextLayout before = Layout("ab");
  // The texture is held by the quads in before, so this reference stays good while later layouts
  // add glyphs.
  const engine::Texture& page = *before.quads[0].texture;
  const uint64_t version = page.Version();
  TextLayout accented = Layout(reinterpret_cast<const char*>(u8"\u00e9\u00e8"));
  ASSERT_EQ(accented.quads.size(), 2u);
  // On the same page the version must have grown. If the new glyph went to another page, the added
  // 1 lets that page pass with an equal version too.
  EXPECT_GT(accented.quads[0].texture->Version() + (&page != accented.quads[0].texture.get()),
            version);
  const uint64_t baked = accented.quads[0].texture->Version();
  Layout(reinterpret_cast<const char*>(u8"\u00e9\u00e8"));
  // Laying out the same letters again must find them in the atlas and write nothing to the page.
  EXPECT_EQ(accented.quads[0].texture->Version(), baked);
  // Earlier quads keep their place in the atlas.
  TextLayout again = Layout("ab");
  EXPECT_EQ(again.quads[0].uvMin, before.quads[0].uvMin);

  const char32_t missing = 0x2603;  // a snowman: neither font draws one
  // Comes after the atlas checks, so those have run even when the font has this glyph and the rest
  // is skipped.
  if (fonts->Regular().HasGlyph(missing)) GTEST_SKIP() << "this font has the test glyph";
  TextLayout shown = Layout(reinterpret_cast<const char*>(u8"\u2603"));
  TextLayout question = Layout("?");
  ASSERT_EQ(shown.quads.size(), 1u);
  // Equal texture coordinates mean that the missing character uses the question mark's own image,
  // not a separate one.
  EXPECT_EQ(shown.quads[0].uvMin, question.quads[0].uvMin);
}

}  // namespace
