/*
 * Writes numbers and dates the way one language and region does, through ICU. The language is
 * checked when a culture is constructed; each call then builds its ICU objects anew from the
 * stored tag, turns a failed status into an exception and converts the UTF-16 result to UTF-8.
 */
#include "engine/system/culture.h"

#include <memory>
#include <stdexcept>

#include <unicode/dcfmtsym.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>

#include "engine/system/device.h"

namespace orvale {
namespace {

// ICU's warnings, such as falling back to a parent locale's data, do not count as failures and
// pass.
void Check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string("Culture data: ") + u_errorName(status));
}

icu::Locale LocaleOf(const std::string& code) {
    UErrorCode status = U_ZERO_ERROR;
    return icu::Locale::forLanguageTag(code, status);
}

// A language is known when ICU has a three-letter code for it, as "eng" for "en". The region plays
// no part.
bool IsKnown(const std::string& code) {
    return *LocaleOf(code).getISO3Language() != '\0';
}

std::string Narrow(const icu::UnicodeString& units) {
    std::string text;
    units.toUTF8String(text);
    return text;
}

std::string Symbol(const std::string& code, icu::DecimalFormatSymbols::ENumberFormatSymbol symbol) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(LocaleOf(code), status);
    Check(status);
    return Narrow(symbols.getSymbol(symbol));
}

/// With the year in full, which many cultures' own pattern shortens.
icu::UnicodeString ShortDatePattern(const icu::Locale& locale) {
    const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    icu::UnicodeString pattern;
    static_cast<icu::SimpleDateFormat&>(*format).toPattern(pattern);
    // A single "y" writes the whole year, so "M/d/yy" becomes "M/d/y" and gives 2024 rather than
    // 24.
    return pattern.findAndReplace(u"yy", u"y");
}

}  // namespace

Culture::Culture(std::string code) : _code(std::move(code)) {
    if (!IsKnown(_code)) throw std::invalid_argument("\"" + _code + "\" is not a known culture.");
}

Culture Culture::Current() {
    const std::string& language = Device::Instance().language;
    // Tested beforehand, because the constructor would throw for an unknown language.
    return Culture(IsKnown(language) ? language : "en-US");
}

std::string Culture::Format(double value, NumberStyle style) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(LocaleOf(_code), style.isPercent ? UNUM_PERCENT : UNUM_DECIMAL, status));
    Check(status);
    // ICU's default rounds halves to the even neighbour, which would turn 2.5 into 2. This mode
    // goes by magnitude: 2.5 gives 3 and -2.5 gives -3.
    format->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
    format->setGroupingUsed(style.isGrouped);
    format->setMinimumIntegerDigits(style.leastDigits);
    format->setMinimumFractionDigits(style.leastDecimals);
    // Set last, so it prevails over a larger minimum: at least 2 and at most 0 decimals gives
    // none.
    format->setMaximumFractionDigits(style.mostDecimals);

    icu::UnicodeString text, zero, negativeZero;
    format->format(value, text);
    // A small negative value can round to a zero that keeps its sign: -0.3 without decimals gives
    // "-0". That equals the text of -0.0, so the text of plain zero is returned instead.
    return Narrow(text == format->format(-0.0, negativeZero) ? format->format(0.0, zero) : text);
}

std::string Culture::DecimalSeparator() const {
    return Symbol(_code, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
}

std::string Culture::GroupSeparator() const {
    return Symbol(_code, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
}

std::string Culture::NegativeSign() const {
    return Symbol(_code, icu::DecimalFormatSymbols::kMinusSignSymbol);
}

std::string Culture::Format(std::chrono::system_clock::time_point time, std::string_view pattern) const {
    const icu::Locale locale = LocaleOf(_code);
    UErrorCode status = U_ZERO_ERROR;
    const icu::SimpleDateFormat format(
        pattern.empty() ? ShortDatePattern(locale) : icu::UnicodeString::fromUTF8(pattern), locale, status);
    Check(status);
    icu::UnicodeString text;
    // ICU counts dates in milliseconds since 1970 as a floating-point number, so the clock's finer
    // units are converted first.
    return Narrow(format.format(std::chrono::duration<UDate, std::milli>(time.time_since_epoch()).count(), text));
}

}  // namespace orvale
