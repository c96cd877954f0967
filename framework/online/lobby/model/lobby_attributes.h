#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/online/types.h"

namespace orvale {

/// Reads attributes from a lobby as the server last described it (`details` may be null: then there are none), or from
/// a map of them.
namespace LobbyAttributeReader {

/// A null lobby warns, as its caller expected one.
online::Attributes ReadAllAttributes(const online::LobbyDetails* details);
online::Attributes ReadAllMemberAttributes(const online::LobbyDetails* details, const online::ProductUserId& memberId);
std::optional<std::string> ReadMemberAttribute(const online::LobbyDetails* details,
                                               const online::ProductUserId& memberId, std::string_view key);
std::optional<std::string> GetAttributeFromDetails(const online::LobbyDetails* details, std::string_view key);
bool GetBoolAttributeFromDetails(const online::LobbyDetails* details, std::string_view key);

std::optional<std::string> GetAttribute(const online::Attributes& attributes, std::string_view key);
bool HasAttribute(const online::Attributes& attributes, std::string_view key);

/// Exact text equality; a missing attribute equals only a missing `expected`.
bool AttributeEquals(const online::Attributes& attributes, std::string_view key,
                     const std::optional<std::string>& expected);

/// True for "1" alone.
bool GetBoolAttribute(const online::Attributes& attributes, std::string_view key);
int GetIntAttribute(const online::Attributes& attributes, std::string_view key, int defaultValue);

}  // namespace LobbyAttributeReader

/// Lists of members, as ids joined with commas.
namespace LobbyAttributeParser {

std::string FormatMemberIds(std::span<const online::ProductUserId> ids);
std::string FormatMemberList(std::span<const online::LobbyMember> members);

/// Keeps empty entries; the empty text has none.
std::vector<std::string> ParseMemberList(std::string_view text);
bool ContainsMember(std::string_view text, const online::ProductUserId& id);

}  // namespace LobbyAttributeParser

}  // namespace orvale
