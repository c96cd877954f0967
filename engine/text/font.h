#pragma once

#include <string>

#include "engine/data/fields.h"

namespace orvale {

enum class Typeface { Sans, Serif, Mono };
BOOST_DESCRIBE_ENUM(Typeface, Sans, Serif, Mono)

/// How one language is set: an asset that names an installed family for each typeface. What that family lacks comes
/// from the Noto families, and then from whatever else is installed. A text keeps its typeface and weight when its
/// font changes with the language.
struct Font {
    /// A tag such as "ja" or "zh-Hant". It picks the regional forms of Han characters and the rules of line breaking.
    std::string language = "ja";

    std::string sans = "Noto Sans";
    std::string serif = "Noto Serif";
    std::string mono = "Noto Sans Mono";

    ORVALE_RECORD(Font, language, sans, serif, mono)
};

}  // namespace orvale
