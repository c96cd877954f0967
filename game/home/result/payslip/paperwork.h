#pragma once

#include <string>

#include "framework/presentation/text/text_controller.h"

/// What the sheets that close a shift have in common.
namespace orvale::Paperwork {

inline constexpr const char* UserNameReplacementTag = "%_user_name_%";
inline constexpr const char* LocationReplacementTag = "%_location_%";

/// Fills in the player's saved name.
void Address(TextController& recipient);

/// The place goes where the description asks for it, and else in front.
void NameAnomaly(TextController& line, const std::string& description, const std::string& location);

}  // namespace orvale::Paperwork
