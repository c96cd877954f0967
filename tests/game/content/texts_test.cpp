/*
 * Checks the text tables for gaps between languages, and the ids written in sources and content
 * files for a missing row. One test holds each translation against the Japanese text. The other
 * reads files as plain characters: TextsNamedIn cuts out runs of digits, NamesText judges each by
 * what surrounds it, and the ids that pass are looked up in the LocalizationManager.
 */
#include <filesystem>
#include <regex>
#include <set>

#include "engine/system/application.h"
#include "engine/system/file_system.h"
#include "framework/presentation/localization/localization_manager.h"
#include "tests/game/game_test.h"

namespace orvale {
namespace {

namespace fs = std::filesystem;

// Returns the first capture group of each match, so the pattern must have one. The set drops order
// and repeats: "{0} {1} {0}" equals "{1} {0}".
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
        found.insert(match->str(1));
    return found;
}

/// Whether the number between `begin` and `end` names a text: `1001_text`, `TextId(1001)`, a tag, or a data file's
/// value for a key such as "NameId" or "mainTextId".
bool NamesText(std::string_view source, size_t begin, size_t end) {
    const std::string_view before = source.substr(0, begin), after = source.substr(end);
    if (after.starts_with("_text") || before.ends_with("TextId(") || before.ends_with("TextId{")) return true;
    if (before.ends_with('<') && (after.starts_with('>') || after.starts_with('|'))) {
        // Inside quotes only, so that a template's argument is none.
        const std::string_view line = before.substr(before.rfind('\n') + 1);
        // An odd count of quotes before the `<` means that a string is still open: `"<2|x>"` has
        // one.
        return std::ranges::count(line, '"') % 2 == 1;
    }
    const auto endsWithKey = [&](std::string_view key) { return before.ends_with(key); };
    // The first letter is left off so that "NameId" and "nameId" both match. For a value of -1 the
    // text before the digit ends in a minus sign, so it names nothing.
    return std::ranges::any_of(std::array{"extId\": ", "ameId\": ", "escriptionId\": "}, endsWithKey);
}

std::set<TextId> TextsNamedIn(std::string_view source) {
    constexpr std::string_view Digits = "0123456789";
    std::set<TextId> ids;
    for (size_t begin = 0, end = 0; (begin = source.find_first_of(Digits, end)) != std::string_view::npos;) {
        end = std::min(source.find_first_not_of(Digits, begin), source.size());
        if (NamesText(source, begin, end)) ids.emplace(std::stoll(std::string(source.substr(begin, end - begin))));
    }
    ids.erase(TextId());
    return ids;
}

class TextsTest : public GameTest {
protected:
    TextsTest() { Await(texts.SetupAsync()); }

    LocalizationManager& texts = LocalizationManager::Instance();
};

TEST_F(TextsTest, EveryRowIsListedOnceInEveryLanguageWithTheSamePlaceholders) {
    const std::regex placeholder(R"((%_\w+?_%|\{\d+\}))");
    for (const auto& [id, japanese] : texts.GetAllTexts()) {
        for (const LanguageType language : LocalizationManager::SupportedTypes) {
            const std::string text = texts.GetText(id, language);
            EXPECT_NE(text, "") << id.value << " in " << EnumName(language);
            EXPECT_EQ(Matches(text, placeholder), Matches(japanese, placeholder))
                << id.value << " in " << EnumName(language);
        }
    }
}

TEST_F(TextsTest, EveryIdThatCodeOrContentNamesHasARow) {
    // Tries the scanner first, since one that found nothing would let the loop below pass. Both 9s
    // must be left out: one is a template argument, the other a StageId.
    ASSERT_THAT(TextsNamedIn(R"(Show(1_text, "<2|x>", bitset<9>()); {"NameId": 3, "StageId": 9, "mainTextId": 4})"),
                testing::ElementsAre(1_text, 2_text, 3_text, 4_text));

    const fs::path root = fs::canonical(Application::ShareFolder() / "tests").parent_path();
    const std::set<fs::path> kinds{".h", ".cpp", ".tableau", ".mould", ".asset", ".json", ".anim", ".controller"};
    for (const char* folder : {"app", "framework", "game", "content"}) {
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder)) {
            if (!kinds.contains(file.extension())) continue;
            for (const TextId id : TextsNamedIn(FileSystem().Read(file))) {
                EXPECT_TRUE(texts.HasText(id)) << file.lexically_relative(root) << " names the text " << id.value;
            }
        }
    }
}

}  // namespace
}  // namespace orvale
