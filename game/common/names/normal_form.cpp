/*
 * Brings disguised text to one form by mapping it one UTF-16 unit at a time, then lowering the
 * case, then dropping symbols. A unit found in the kanji table is replaced by its reading, and any
 * other goes through `NormalizeChar`. `NormalizeText` does not compress repeats, so a caller that
 * wants that passes its result on to `CompressRepeats`.
 */
#include "game/common/names/normal_form.h"

#include <algorithm>
#include <utility>

#include "engine/system/unicode.h"

namespace orvale::NormalForm {

namespace {

constexpr std::pair<char16_t, std::u16string_view> KanjiToHiragana[] = {
    {u'槍', u"やり"},   {u'肉', u"にく"}, {u'便', u"べん"}, {u'器', u"き"},   {u'金', u"きん"}, {u'玉', u"たま"},
    {u'乳', u"ちち"},   {u'首', u"くび"}, {u'尻', u"しり"}, {u'股', u"また"}, {u'穴', u"あな"}, {u'棒', u"ぼう"},
    {u'汁', u"しる"},   {u'精', u"せい"}, {u'液', u"えき"}, {u'糞', u"くそ"}, {u'殺', u"ころ"}, {u'死', u"し"},
    {u'吊', u"つり"},   {u'斬', u"き"},   {u'刺', u"さ"},   {u'血', u"ち"},   {u'骨', u"ほね"}, {u'馬', u"ば"},
    {u'鹿', u"か"},     {u'阿', u"あ"},   {u'呆', u"ほ"},   {u'屑', u"くず"}, {u'塵', u"ごみ"}, {u'糟', u"かす"},
    {u'醜', u"みにく"}, {u'豚', u"ぶた"}, {u'猿', u"さる"}, {u'犬', u"いぬ"}, {u'畜', u"ちく"}, {u'生', u"しょう"},
    {u'雑', u"ざ"},     {u'魚', u"こ"},   {u'池', u"いけ"}, {u'沼', u"ぬま"}, {u'基', u"き"},   {u'地', u"ち"},
    {u'外', u"がい"},   {u'童', u"どう"}, {u'貞', u"てい"}, {u'処', u"しょ"}, {u'女', u"じょ"}, {u'男', u"なん"},
};

/// Each letter with the digits and the Greek and Cyrillic letters that pass for it.
constexpr std::pair<char16_t, std::u16string_view> LookAlikes[] = {
    {u'a', u"4@\u03B1\u0430"},
    {u'b', u"68\u03B2"},
    {u'c', u"\u0441"},
    {u'e', u"3\u03B5\u0435"},
    {u'g', u"9"},
    {u'i', u"1\u03B9"},
    {u'o', u"0\u03BF\u043E"},
    {u'p', u"\u0440"},
    {u's', u"5"},
    {u't', u"7"},
    {u'u', u"\u03C5"},
    {u'x', u"\u0445"},
    {u'z', u"2"},
};

constexpr std::u16string_view Symbols =
    u"\t\n\v\f\r \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000"
    u"\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
    u"-_.!?@#$%^&*()[]{}/\\|:;,<>+=~'\"`"
    u"・○◯〇●◎★☆×✕✖◆◇■□▲△▼▽♂♀♪♫※†‡♠♣♥♦〜～ー―‐–—「」『』【】〈〉《》";

// The first rule that fits decides, so an ASCII digit listed among the look-alikes comes back as a
// letter. A unit that fits no rule is returned unchanged.
char16_t NormalizeChar(char16_t unit) {
    for (const auto& [letter, imitations] : LookAlikes) {
        if (imitations.find(unit) != imitations.npos) return letter;
    }
    const auto isWithin = [&](char16_t first, char16_t last) { return unit >= first && unit <= last; };
    if (isWithin(u'ァ', u'ヶ')) return unit - (u'ァ' - u'ぁ');
    // Full-width forms stand in the same order as ASCII, so one offset serves all three ranges:
    // 'Ａ' becomes 'A', which is lowered later.
    if (isWithin(u'０', u'９') || isWithin(u'Ａ', u'Ｚ') || isWithin(u'ａ', u'ｚ')) return unit - (u'０' - u'0');
    return unit;
}

}  // namespace

std::u16string NormalizeText(std::string_view text) {
    std::u16string mapped;
    for (const char16_t unit : Unicode::ToUtf16(text)) {
        const auto kanji = std::ranges::find(KanjiToHiragana, unit, [](const auto& entry) { return entry.first; });
        if (kanji != std::end(KanjiToHiragana)) {
            mapped += kanji->second;
        } else {
            mapped += NormalizeChar(unit);
        }
    }
    std::u16string normal = Unicode::ToUtf16(Unicode::ToLower(Unicode::ToUtf8(mapped)));
    // Has to come after the mapping: '@' is also listed here, but has become 'a' by now. "P4-x"
    // gives "pa-x" and then "pax".
    std::erase_if(normal, [](char16_t unit) { return Symbols.find(unit) != Symbols.npos; });
    return normal;
}

std::u16string CompressRepeats(std::u16string text) {
    // `std::unique` drops only neighbours that are equal, so "aabba" becomes "aba".
    text.erase(std::unique(text.begin(), text.end()), text.end());
    return text;
}

}  // namespace orvale::NormalForm
