/*
 * Offers text helpers that rest on two foundations. `Split` and `Combine` carry the replacing
 * functions and the reading of culture-formatted numbers, so their handling of empty pieces
 * matters well beyond direct callers. Functions that assemble longer text take a builder with
 * `UseBuilder` and end with `Flash`, which share one locked pool. A builder that never reaches
 * `Flash` is simply freed by its owner.
 */
#include "framework/core/text/string_ex.h"

#include <algorithm>
#include <mutex>

#include <fmt/format.h>

#include "engine/system/culture.h"
#include "engine/system/unicode.h"

namespace orvale::StringEx {
namespace {

constexpr size_t MostPooledBuilders = 10;

/// Plain statics, not a service, because any thread may take a builder.
std::mutex builderPoolLock;
// Holds cleared builders only, as `Flash` empties them before they go in. Access needs the lock.
std::vector<std::string> builderPool;

}  // namespace

std::string UseBuilder() {
    const std::lock_guard lock(builderPoolLock);
    if (builderPool.empty()) return {};
    std::string builder = std::move(builderPool.back());
    builderPool.pop_back();
    return builder;
}

std::string Flash(std::string& builder) {
    // Copied rather than moved out, so the builder keeps its storage for the next user.
    std::string text = builder;
    builder.clear();
    const std::lock_guard lock(builderPoolLock);
    // With a full pool the builder stays with the caller.
    if (builderPool.size() < MostPooledBuilders) builderPool.push_back(std::move(builder));
    return text;
}

std::string ToPlainNumber(std::string_view self) {
    const Culture culture = Culture::Current();
    // Splitting at the decimal separator comes first, so that the two kinds of separator cannot be
    // confused. Where "." groups and "," marks decimals, "1.234,5" splits into "1.234" and "5",
    // the first becomes "1,234", and joining gives "1,234.5".
    auto parts = Split(Replace(self, culture.NegativeSign(), "-"), culture.DecimalSeparator());
    parts.front() = Replace(parts.front(), culture.GroupSeparator(), ",");
    return Combine(parts, ".");
}

std::chrono::sys_seconds ToDateTime(std::string_view self) {
    using namespace std::chrono;
    const auto count = ParseText<int64_t>(self);
    if (!count) throw std::invalid_argument("Invalid Unix timestamp format.");
    const sys_seconds time{seconds(*count)};
    // The upper bound is exclusive: the last second of the year 9999 still passes. Negative counts
    // are fine as long as they stay within year 1 or later.
    if (time < sys_days(year(1) / 1 / 1) || time >= sys_days(year(10000) / 1 / 1)) {
        throw std::out_of_range("The Unix time lies outside the calendar.");
    }
    return time;
}

std::string Replace(std::string_view self, std::string_view from, std::string_view to) {
    // Inserted text is not searched again: replacing "aa" by "a" in "aaa" gives "aa". An empty
    // `from` changes nothing, because `Split` then returns the text whole.
    return Combine(Split(self, from), to);
}

std::string ReplaceFormat(std::string_view self, const std::vector<std::pair<std::string, std::string>>& param) {
    std::string text = UseBuilder().append(self);
    for (const auto& [key, value] : param) text = Replace(text, key, value);
    return Flash(text);
}

std::vector<std::string> Split(std::string_view self, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at position 0 forever, so it skips the loop.
    for (size_t end; !separator.empty() && (end = self.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(self.substr(0, end));
        self.remove_prefix(end + separator.size());
    }
    // The rest is added even when empty, which lets callers use `front()` unchecked.
    pieces.emplace_back(self);
    return pieces;
}

std::string Combine(const std::vector<std::string>& list, std::string_view separator) {
    return fmt::format("{}", fmt::join(list, separator));
}

std::string NormalizePath(std::string_view self) {
    std::string path;
    for (const char letter : self) {
        if (letter != '/' && letter != '\\') {
            path += letter;
        } else if (!path.ends_with('/')) {
            path += '/';
        }
    }
    return path;
}

std::vector<std::string> NormalizePath(const std::vector<std::string>& list) {
    std::vector<std::string> paths;
    for (const std::string& path : list) paths.push_back(NormalizePath(path));
    return paths;
}

std::string JoinPath(std::string_view self, std::string_view join) {
    // Unlike `NormalizePath`, this keeps doubled slashes, and `join` is appended untouched. An
    // empty `self` gives a path starting with "/".
    std::string path = UseBuilder().append(Unicode::Trim(Replace(self, "\\", "/")));
    if (!path.ends_with('/')) path += '/';
    path.append(join);
    return Flash(path);
}

std::string ReplaceNewLine(std::string_view self, std::string_view ch) {
    // The two-character breaks must come first, or CR LF would count as two breaks.
    constexpr std::string_view Breaks[] = {"\r\n", "\n\r", "\r", "\n", "[NR]"};
    std::string text = UseBuilder();
    while (!self.empty()) {
        const auto lineBreak =
            std::ranges::find_if(Breaks, [&](auto candidate) { return self.starts_with(candidate); });
        const bool isBreak = lineBreak != std::end(Breaks);
        // Copying byte by byte is fine for UTF-8, since the breaks are ASCII and cannot match
        // inside a longer character.
        text += isBreak ? ch : self.substr(0, 1);
        self.remove_prefix(isBreak ? lineBreak->size() : 1);
    }
    return Flash(text);
}

std::string OmitNewLine(std::string_view self) {
    return ReplaceNewLine(self, "");
}

int LineCount(std::string_view self) {
    // Counts LF alone, so a lone CR or "[NR]" adds no line. Empty text has 1 line, and a final LF
    // adds another.
    return static_cast<int>(std::ranges::count(self, '\n')) + 1;
}

std::string ToPascalCase(std::string_view self) {
    // UTF-8 bytes of the form 10xxxxxx continue a character. Skipping them upper-cases the whole
    // first character, even when it takes several bytes.
    const auto continuesLetter = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    std::string text;
    for (const std::string& word : Split(ReplaceFormat(self, {{"_", " "}, {"-", " "}}), " ")) {
        // Doubled or outer separators leave empty words, for which `begin() + 1` would be invalid.
        if (word.empty()) continue;
        const auto rest = std::find_if_not(word.begin() + 1, word.end(), continuesLetter);
        text += Unicode::ToUpper({word.begin(), rest}) + Unicode::ToLower({rest, word.end()});
    }
    return text;
}

}  // namespace orvale::StringEx
