/*
 * Checks how numbered tags in a text are replaced, how the language is chosen, and how loading the
 * text files can fail. Setup is asynchronous and shared: callers who overlap wait for the same
 * load and get the same outcome. Text files written by a test must be in place before setup
 * starts, since setup is what reads them.
 */
#include "tests/framework/presentation/presentation_test.h"

namespace orvale {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using LocalizationTest = PresentationTest;

TEST_F(LocalizationTest, ResolvesTagsOnceAndLeavesEverythingElse) {
    // Before setup no text is known, yet this does not throw: a tag gives its fallback, or the
    // marker for undefined.
    EXPECT_EQ(Localization().ReplacePlaceholders("<1><1|early>"), "[Undefined]early");
    Await(Localization().SetupAsync());

    // Inserted text is not searched again, so a fallback or stored text holding <1> keeps it.
    // Brackets inside a fallback are paired, as with <b>. A tag left open stays as it is, though a
    // complete one within it is replaced. Leading zeros are ignored, and an id too large for a
    // number takes its fallback.
    const std::pair<std::string, std::string> cases[] = {
        {"<b><1></b><001|x>", "<b>夜</b>夜"},
        {"<3>/<3|>", "[Undefined]/"},
        {"<3|<b>bold</b>>!", "<b>bold</b>!"},
        {"<3|<1>>", "<1>"},
        {"<4>", "<1>"},
        {"<99999999999999999999|big>", "big"},
        {"<١٢|east> <1١> <١", "east [Undefined] <١"},
        {"<-1> <1 > <> <1", "<-1> <1 > <> <1"},
        {"<3|open <1>", "<3|open 夜"},
        {"<<1>>", "<夜>"},
    };
    for (const auto& [raw, shown] : cases) EXPECT_EQ(Localization().ReplacePlaceholders(raw), shown) << raw;
    EXPECT_EQ(Localization().ReplacePlaceholders("<1>", LanguageType::En), "Night");
}

TEST_F(LocalizationTest, NamesTheMissingIdBeforeTheMissingLanguage) {
    Await(Localization().SetupAsync(LanguageType::Es));
    // Both the id 77 and the language are missing here, and the message names the id. The fallback
    // does not prevent the exception.
    EXPECT_THAT([] { Localization().ReplacePlaceholders("<77|fallback>"); },
                ThrowsMessage<std::exception>(HasSubstr("テキストが見つかりません id: 77")));
    EXPECT_THAT([] { Localization().GetText(1_text); },
                ThrowsMessage<std::exception>(HasSubstr("言語が見つかりません languageType: Es")));
    EXPECT_EQ(Localization().CurrentLanguageName(), "Unknown");
    EXPECT_EQ(LocalizationManager::ConvertLanguageName(LanguageType::Th), "แบบไทย");
}

TEST_F(LocalizationTest, OnlyTheFirstSetupChoosesTheLanguage) {
    // Left unawaited so that the second call arrives while the first is running. The second waits
    // for that load, and its own language is disregarded.
    const Task<> first = Localization().SetupAsync(LanguageType::En);
    Await(Localization().SetupAsync(LanguageType::Ko));
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(Localization().SetupAsync(LanguageType::Th).IsDone());
    EXPECT_EQ(Localization().GetAllTexts().at(1_text), "Night");
}

TEST_F(LocalizationTest, AFailedSetupReleasesAllWhoWaitAndCanBeTriedAgain) {
    WriteContent("Texts/c.json", "{broken");
    const Task<> first = Localization().SetupAsync();
    // The second caller joined the failing load and gets the same error as the first, instead of
    // waiting forever.
    EXPECT_THROW(Await(Localization().SetupAsync()), DataError);
    EXPECT_THROW(first.Result(), DataError);
    log.Take("Texts/c.json");

    WriteContent("Texts/c.json", R"({"Datas": []})");
    // The failure is not remembered: once the file is readable, a plain new call loads everything.
    Await(Localization().SetupAsync());
    EXPECT_TRUE(Localization().HasText(4_text));
}

TEST_F(LocalizationTest, AnIdListedTwiceIsAnErrorAndItsFirstRowIsUsed) {
    WriteContent("Texts/c.json", R"({"Datas": [{"Id": 1, "Ja": "昼"}]})");
    Await(Localization().SetupAsync());
    EXPECT_EQ(log.Count("Texts/c.json: the text id 1 is already taken"), 1);
    EXPECT_EQ(Localization().GetText(1_text), "夜");
    // A single lookup copes with the duplicate by using the first row, but asking for the whole
    // table throws.
    EXPECT_THROW(Localization().GetAllTexts(), std::runtime_error);
}

}  // namespace
}  // namespace orvale
