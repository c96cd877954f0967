#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/presentation/localization/text_id.h"

/// A text tag stands for a row of the localisation table inside a raw text: `<1001>`, or `<1001|fallback>`.
/// A fallback may hold whole markup tags.
namespace orvale {

/// An empty fallback is left out.
std::string CreateLocalizationTag(TextId id, std::string_view fallback = {});

/// Puts `lookUp`'s text in the place of every tag, or, where that is empty, the tag's fallback or "[Undefined]".
/// What has been put in is not scanned again.
std::string ResolveTextTags(std::string_view input, const std::function<std::string(TextId)>& lookUp);

}  // namespace orvale
