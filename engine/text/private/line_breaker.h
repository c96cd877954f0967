#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unicode/brkiter.h>

namespace orvale {

/// The service that knows where lines may break, also in Thai, which is written without spaces.
class LineBreaker {
public:
    /// For each code point, whether a line may begin with it.
    std::vector<bool> FindBreaks(const std::u32string& text, const std::string& language);

private:
    icu::BreakIterator& RulesOf(const std::string& language);

    std::map<std::string, std::unique_ptr<icu::BreakIterator>> _rules;
};

}  // namespace orvale
