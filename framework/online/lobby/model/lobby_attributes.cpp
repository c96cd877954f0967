#include "framework/online/lobby/model/lobby_attributes.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "framework/online/lobby/model/lobby_constants.h"

namespace orvale {

using LobbyConstants::Formats::MemberSeparator;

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
    return error == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

std::string LobbyAttributeParser::FormatMemberIds(std::span<const online::ProductUserId> ids) {
    return fmt::format("{}", fmt::join(ids, std::string_view(&MemberSeparator, 1)));
}

std::vector<std::string> LobbyAttributeParser::ParseMemberList(std::string_view text) {
    std::vector<std::string> entries;
    for (const auto entry : std::views::split(text, MemberSeparator)) entries.emplace_back(entry.begin(), entry.end());
    return entries;
}

bool LobbyAttributeParser::ContainsMember(std::string_view text, const online::ProductUserId& id) {
    return id.IsValid() && std::ranges::count(ParseMemberList(text), id.text) > 0;
}

}  // namespace orvale
