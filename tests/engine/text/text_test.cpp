/*
 * Follows text from markup to glyph pages: parsing into code points with a style each, shaping for
 * a language, laying out in a box and finding glyphs in an atlas. Two helpers chain the first
 * stages, so that expectations read as markup in, lines out. The kana used here are as wide as the
 * font size, 20 units at size 20, which several widths below rely on.
 */
#include "engine/system/unicode.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;

ShapedText ShapeRich(std::string_view markup, std::string language = "en") {
    return Shape(StyledText::Parse(markup), {std::move(language)}, Typeface::Sans, false);
}

std::vector<std::string> LinesOf(std::string_view markup, float width, std::string language = "en") {
    const ShapedText text = ShapeRich(markup, std::move(language));
    const TextLayout layout = LayOut(text, {.box = {width, 1000}, .size = 20});
    std::vector<std::string> lines(layout.characters.back().line + 1);
    for (size_t index = 0; index < text.characters.size(); ++index) {
        const size_t start = text.characters[index].start;
        // A shaped character may cover several code points, such as a Thai consonant with its
        // marks, so it reaches to the start of the next one; npos lets substr run to the end.
        const size_t end = index + 1 < text.characters.size() ? text.characters[index + 1].start : std::string::npos;
        lines[layout.characters[index].line] +=
            Unicode::FromCodePoints(text.source.codePoints.substr(start, end - start));
    }
    return lines;
}

TEST(Markup, TagsNestAndMayCloseOutOfOrder) {
    const auto text = StyledText::Parse("a<color=#FF000080><b>b<size=50%>c</color>d</size></b><link=\"x=1\">e</link>");
    EXPECT_EQ(text.codePoints, U"abcde");
    EXPECT_EQ(text.styles[0], SpanStyle());
    EXPECT_EQ(text.styles[1].color, Color::FromBytes(255, 0, 0, 128));
    // The d follows the closed colour, yet keeps the bold and the size that were opened inside it.
    EXPECT_EQ(text.styles[3], (SpanStyle{.sizeFactor = 0.5f, .isBold = true}));
    EXPECT_EQ(text.styles[4], SpanStyle{.link = 0});
    EXPECT_THAT(text.links, ElementsAre("x=1"));
}

TEST(Markup, WhatIsNoTagIsShown) {
    for (const char* text :
         {"1 < 2 > 0", "<12|Start>", "<color=plaid>", "<size=nan>", "<size=1e9>", "<", "<<>", "</i>"}) {
        EXPECT_EQ(Unicode::FromCodePoints(StyledText::Parse(text).codePoints), text);
    }
    // The byte FF never occurs in UTF-8 and becomes the replacement character.
    EXPECT_EQ(StyledText::Parse("a\xFF").codePoints, U"a\uFFFD");
}

TEST(Markup, AnEscapedTextCannotReachTheTagsAroundIt) {
    const auto text = StyledText::Parse("<b>" + EscapeMarkup("</b><lt><size=900>") + "</b>");
    EXPECT_EQ(text.codePoints, U"</b><lt><size=900>");
    EXPECT_THAT(text.styles, testing::Each(SpanStyle{.isBold = true}));
}

using TextSetting = EngineTest;

TEST_F(TextSetting, EveryTypefaceShowsEveryScriptAndReportsWhatNoFontHas) {
    for (const auto& typeface : Enumerators<Typeface>()) {
        const auto text = StyledText::Literal("Aé あ漢简 한 น้ำ ●▶←﹁\t\n\U0010FFF0");
        // The last code point is for private use; tab and line break need no glyph and must not be
        // reported.
        EXPECT_EQ(Shape(text, {}, typeface.value, true).missing, U"\U0010FFF0");
    }
}

TEST_F(TextSetting, HanCharactersTakeTheirRegionalForm) {
    const auto form = [](const char* language) { return ShapeRich("骨", language).characters[0].glyphs[0].index; };
    EXPECT_NE(form("ja"), form("zh-Hans"));
    EXPECT_NE(form("zh-Hans"), form("zh-Hant"));
}

TEST_F(TextSetting, LinesBreakWhereEachLanguageAllows) {
    EXPECT_THAT(LinesOf("one two<br>three", 50), ElementsAre("one ", "two\n", "three"));
    // Three kana fit in 60, but 。 may not begin a line, so う moves down with it.
    EXPECT_THAT(LinesOf("あいう。えお", 60, "ja"), ElementsAre("あい", "う。え", "お"));
    EXPECT_THAT(LinesOf("이상 현상을 보고", 90, "ko"), ElementsAre("이상 ", "현상을 ", "보고"));
    EXPECT_THAT(LinesOf("กล้องวงจร", 70, "th"), ElementsAre("กล้อง", "วงจร"));
    EXPECT_THAT(LinesOf("WWW", 1), ElementsAre("W", "W", "W"));
}

TEST_F(TextSetting, ATextShrinksNoFurtherThanItMustOrMay) {
    const ShapedText text = ShapeRich("あいうえお");
    const TextLayout fitted = LayOut(text, {.box = {100, 30}, .size = 40, .minSize = 10});
    // Five kana fill the 100 units at size 20; any larger and they would wrap to a second line,
    // too high for 30.
    EXPECT_EQ(fitted.size, 20);
    EXPECT_FALSE(fitted.overflows);

    const TextLayout tooLarge = LayOut(text, {.box = {100, 30}, .size = 40, .minSize = 25});
    EXPECT_EQ(tooLarge.size, 25);
    EXPECT_TRUE(tooLarge.overflows);
}

TEST_F(TextSetting, SpaceTagsKeepColumnsInLine) {
    const TextLayout layout =
        LayOut(ShapeRich("<space=20>あ\nいう"), {.box = {100, 100}, .size = 20, .alignment = {1, 1}});
    EXPECT_FALSE(layout.characters[0].isVisible);
    // Line one is 20 + 20 wide and aligned right, so it starts at 60 and あ at 80, right above う.
    EXPECT_EQ(layout.characters[1].cell.x, 80);
    EXPECT_EQ(layout.characters[4].cell.x, 80);
    EXPECT_EQ(layout.bounds.Max().y, 100);
}

TEST_F(TextSetting, TheAtlasLetsGoOfOldPagesRatherThanGrowForEver) {
    const ShapedGlyph glyph = ShapeRich("国").characters[0].glyphs[0];
    GlyphAtlas atlas;
    const std::weak_ptr<Texture> first = atlas.Find({glyph, 20}).texture.Shared();
    EXPECT_EQ(atlas.Find({glyph, 21}).texture.Shared(), first.lock());
    // 160 sizes, each a new glyph, fill page after page; the test holds the first page by a weak
    // pointer, so as not to keep it alive itself.
    for (float size = 400; size > 360; size -= 0.25f) ASSERT_TRUE(atlas.Find({glyph, size}).texture);
    EXPECT_TRUE(first.expired());
}

}  // namespace
}  // namespace orvale
