#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/online/types.h"

namespace orvale {

namespace LobbyAttributeReader {

std::optional<std::string> GetAttribute(const online::Attributes& attributes, std::string_view key);

/// True for "1" alone.
bool GetBoolAttribute(const online::Attributes& attributes, std::string_view key);
int GetIntAttribute(const online::Attributes& attributes, std::string_view key, int defaultValue);

}  // namespace LobbyAttributeReader

/// Lists of members, as ids joined with commas.
namespace LobbyAttributeParser {

std::string FormatMemberIds(std::span<const online::ProductUserId> ids);

/// Keeps empty entries; the empty text has none.
std::vector<std::string> ParseMemberList(std::string_view text);
bool ContainsMember(std::string_view text, const online::ProductUserId& id);

}  // namespace LobbyAttributeParser

}  // namespace orvale
