/*
 * Turns a text of two lines into rows of markup, each holding one character of the left column and
 * one of the right. The text is split at its only break, the first part becomes the right column,
 * and the rows are written from top to bottom. Working on code points keeps one index equal to one
 * character.
 */
#include <map>

#include <fmt/format.h>

#include "engine/system/unicode.h"
#include "engine/text/markup.h"
#include "framework/core/log/custom_logger.h"
#include "game/effects/text/text_controller_ex.h"

namespace orvale {
namespace {

std::string VerticalForm(char32_t character, int rotate) {
    static const std::map<char32_t, const char*> SpecialChars{
        {U'「', "﹁"}, {U'」', "﹂"}, {U'『', "﹃"}, {U'』', "﹄"}, {U'（', "︵"}, {U'）', "︶"}, {U'｛', "︷"},
        {U'｝', "︸"}, {U'〔', "︹"}, {U'〕', "︺"}, {U'【', "︻"}, {U'】', "︼"}, {U'《', "︽"}, {U'》', "︾"},
        {U'〈', "︿"}, {U'〉', "﹀"}, {U'［', "﹇"}, {U'］', "﹈"}, {U'―', "｜"},  {U'—', "｜"},  {U'ー', "｜"},
    };
    // Brackets and dashes with an upright form of their own are swapped for it and not turned.
    if (const auto special = SpecialChars.find(character); special != SpecialChars.end()) return special->second;
    return fmt::format("<rotate={}>{}</rotate>", rotate, EscapeMarkup(Unicode::FromCodePoints({&character, 1})));
}

}  // namespace

void TextControllerEx::ConvertToVertical2LinesText(const Ref<TextController>& textController, int rotate, int lineSpace,
                                                   int newlineSpace) {
    constexpr std::u32string_view LineBreak = U"<br>";

    if (!textController || textController->CurrentText().empty()) return;
    const std::u32string text = Unicode::ToCodePoints(textController->CurrentText());
    const size_t split = text.find(LineBreak);
    // The first and last break must be the same one, so both a missing and a second break are
    // refused and the text stays as it was.
    if (split == text.npos || split != text.rfind(LineBreak)) {
        return CustomLogger::Warning("System", "ConvertToVerticalText",
                                     "テキストは \"下段<br>上段\" の2行である必要があります。");
    }

    const std::u32string right = text.substr(0, split);
    const std::u32string left = text.substr(split + LineBreak.size());
    // As wide as the font size, it stands in for a missing left character so that the right column
    // stays in line.
    const std::string blank = fmt::format("<space={}>", textController->TextElement()->FontSize());
    const std::string gap = lineSpace > 0 ? fmt::format("<space={}>", lineSpace) : "";

    std::string columns;
    // With 5 characters on the right, 4 on the left and a start 2 rows lower, max(5, 2 + 4) gives
    // 6 rows. Rows 0 and 1 have a blank on the left, and row 5 has only a left character.
    for (int row = 0; row < std::max(std::ssize(right), newlineSpace + std::ssize(left)); ++row) {
        const int leftRow = row - newlineSpace;
        columns += leftRow >= 0 && leftRow < std::ssize(left) ? VerticalForm(left[leftRow], rotate) : blank;
        if (row < std::ssize(right)) columns += gap + VerticalForm(right[row], rotate);
        columns += '\n';
    }
    textController->SetCurrentText(columns);
}

}  // namespace orvale
