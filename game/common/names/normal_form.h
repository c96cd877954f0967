#pragma once

#include <string>
#include <string_view>

/// One spelling for all the ways of disguising a word.
namespace orvale::NormalForm {

/// In lower case and hiragana, with look-alikes turned into the letters they imitate and without spaces or symbols.
std::u16string NormalizeText(std::string_view text);

/// Each run of one character becomes that character once.
std::u16string CompressRepeats(std::u16string text);

}  // namespace orvale::NormalForm
