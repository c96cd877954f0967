/*
 * Looks up attributes in lobby details or in a plain map, and converts between member lists and
 * comma-separated text. The readers that take details narrow them down to a map or a single value,
 * and absence travels through them as an empty map or `nullopt`. The typed readers turn absence
 * into empty text, which then counts as false or gives the caller's default. Nothing here keeps
 * state.
 */
#include "framework/online/lobby/model/lobby_attributes.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "framework/online/lobby/model/lobby_constants.h"
#include "framework/online/online_log.h"

namespace orvale {

using LobbyConstants::Formats::MemberSeparator;

online::Attributes LobbyAttributeReader::ReadAllAttributes(const online::LobbyDetails* details) {
    if (!details) {
        OnlineLog("LobbyAttributeReader").Warning("ReadAllAttributes: LobbyDetails is null");
        return {};
    }
    return details->attributes;
}

online::Attributes LobbyAttributeReader::ReadAllMemberAttributes(const online::LobbyDetails* details,
                                                                 const online::ProductUserId& memberId) {
    // Null details, an invalid id and an id that is not in the lobby all end as a null member, and
    // so as an empty map without a warning.
    const online::LobbyMember* member = details && memberId.IsValid() ? details->FindMember(memberId) : nullptr;
    return member ? member->attributes : online::Attributes();
}

std::optional<std::string> LobbyAttributeReader::ReadMemberAttribute(const online::LobbyDetails* details,
                                                                     const online::ProductUserId& memberId,
                                                                     std::string_view key) {
    return GetAttribute(ReadAllMemberAttributes(details, memberId), key);
}

std::optional<std::string> LobbyAttributeReader::GetAttributeFromDetails(const online::LobbyDetails* details,
                                                                         std::string_view key) {
    return details ? details->Attribute(key) : std::nullopt;
}

bool LobbyAttributeReader::GetBoolAttributeFromDetails(const online::LobbyDetails* details, std::string_view key) {
    // A missing attribute becomes empty text, which `ToBool` takes as false, so the caller cannot
    // tell it from a stored "0".
    return LobbyConstants::BoolValues::ToBool(GetAttributeFromDetails(details, key).value_or(""));
}

bool LobbyAttributeReader::HasAttribute(const online::Attributes& attributes, std::string_view key) {
    return attributes.contains(key);
}

bool LobbyAttributeReader::AttributeEquals(const online::Attributes& attributes, std::string_view key,
                                           const std::optional<std::string>& expected) {
    // Compares optionals, so a missing attribute differs from one that is present with empty text.
    return GetAttribute(attributes, key) == expected;
}

std::optional<std::string> LobbyAttributeReader::GetAttribute(const online::Attributes& attributes,
                                                              std::string_view key) {
    const auto entry = attributes.find(key);
    return entry == attributes.end() ? std::nullopt : std::optional(entry->second);
}

bool LobbyAttributeReader::GetBoolAttribute(const online::Attributes& attributes, std::string_view key) {
    return LobbyConstants::BoolValues::ToBool(GetAttribute(attributes, key).value_or(""));
}

int LobbyAttributeReader::GetIntAttribute(const online::Attributes& attributes, std::string_view key,
                                          int defaultValue) {
    const std::string text = GetAttribute(attributes, key).value_or("");
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "42" gives 42 and "-3" gives -3, but "42abc" stops at
    // the "a" and gives the default. So do empty text, a leading "+" or space, and a number too
    // large for an int.
    return error == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

std::string LobbyAttributeParser::FormatMemberIds(std::span<const online::ProductUserId> ids) {
    // The separator is a single char with no terminator, so the view is given its length of 1. Ids
    // "a" and "b" give "a,b", and an empty span gives empty text.
    return fmt::format("{}", fmt::join(ids, std::string_view(&MemberSeparator, 1)));
}

std::string LobbyAttributeParser::FormatMemberList(std::span<const online::LobbyMember> members) {
    std::vector<online::ProductUserId> ids;
    for (const online::LobbyMember& member : members) ids.push_back(member.id);
    return FormatMemberIds(ids);
}

std::vector<std::string> LobbyAttributeParser::ParseMemberList(std::string_view text) {
    std::vector<std::string> entries;
    // Entries are cut exactly at the commas and not trimmed: "a,,b" gives "a", "" and "b", and
    // "a," gives "a" and "".
    for (const auto entry : std::views::split(text, MemberSeparator)) entries.emplace_back(entry.begin(), entry.end());
    return entries;
}

bool LobbyAttributeParser::ContainsMember(std::string_view text, const online::ProductUserId& id) {
    // Compares whole entries, so the id "ab" is not found in "abc,d" as a plain text search would
    // have it. An invalid id is never contained, even where the list has empty entries.
    return id.IsValid() && std::ranges::count(ParseMemberList(text), id.text) > 0;
}

}  // namespace orvale
