#include "engine/text/private/line_breaker.h"

#include <stdexcept>

#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace orvale {
namespace {

bool IsHangul(char32_t codePoint) {
    return uscript_hasScript(static_cast<UChar32>(codePoint), USCRIPT_HANGUL) &&
           u_isalpha(static_cast<UChar32>(codePoint));
}

/// The standard rules let Korean break between any two syllables, but it reads far better broken at spaces only.
bool SplitsKoreanWord(char32_t before, char32_t after) {
    return (IsHangul(after) && u_isalnum(static_cast<UChar32>(before))) ||
           (IsHangul(before) && u_isalnum(static_cast<UChar32>(after)));
}

}  // namespace

std::vector<bool> LineBreaker::FindBreaks(const std::u32string& text, const std::string& language) {
    icu::UnicodeString units;
    for (const char32_t codePoint : text) units.append(static_cast<UChar32>(codePoint));
    icu::BreakIterator& rules = RulesOf(language);
    rules.setText(units);

    std::vector<bool> breaks(text.size());
    int32_t next = rules.next();
    for (int32_t index = 0, unit = 0; index < std::ssize(text); unit += U16_LENGTH(text[index]), ++index) {
        if (unit != next) continue;
        breaks[index] = !SplitsKoreanWord(text[index - 1], text[index]);
        next = rules.next();
    }
    return breaks;
}

icu::BreakIterator& LineBreaker::RulesOf(const std::string& language) {
    auto& rules = _rules[language];
    if (!rules) {
        // Strict rules keep small kana and the long-vowel mark off the start of a line.
        const icu::Locale locale((language + "@lb=strict").c_str());
        UErrorCode status = U_ZERO_ERROR;
        rules.reset(icu::BreakIterator::createLineInstance(locale, status));
        if (!rules) throw std::runtime_error("There are no line-breaking rules for \"" + language + "\".");
    }
    return *rules;
}

}  // namespace orvale
