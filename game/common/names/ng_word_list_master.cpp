/*
 * Checks names against the word list by comparing normalised text, both with and without its
 * repeated characters.
 */
#include "game/common/names/ng_word_list_master.h"

#include "game/common/names/normal_form.h"

namespace orvale {

namespace {

bool Matches(std::u16string_view name, std::u16string_view word, NgWordMatchType type) {
    switch (type) {
        case NgWordMatchType::Exact: return name == word;
        case NgWordMatchType::StartsWith: return name.starts_with(word);
        case NgWordMatchType::EndsWith: return name.ends_with(word);
        // Covers `Contains` as well as any value outside the enum.
        default: return name.find(word) != name.npos;
    }
}

}  // namespace

std::string NgWordListEntry::ToString() const {
    return fmt::format("Id : {}, Word : {}, MatchType : {}", Id, Word, EnumName(MatchType));
}

bool NgWordListMaster::ContainsNgWord(std::string_view name) const {
    const std::u16string normalName = NormalForm::NormalizeText(name);
    const std::u16string compactName = NormalForm::CompressRepeats(normalName);
    return std::ranges::any_of(GetAll(), [&](const NgWordListEntry& row) {
        const std::u16string word = NormalForm::NormalizeText(row.Word);
        // An empty word would be found in every name, so such a row is skipped.
        if (word.empty() || !Matches(compactName, NormalForm::CompressRepeats(word), row.MatchType)) return false;
        // If the name normalises to "aabbcc", the word "abc" matches only its collapsed form and
        // is let through, whereas the longer "abcd" is caught in "aabbccdd".
        return word.size() > ShortWordMaxLength || Matches(normalName, word, NgWordMatchType::Contains);
    });
}

}  // namespace orvale
