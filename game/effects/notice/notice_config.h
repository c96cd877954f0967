#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/mould.h"

namespace orvale {

/// Whether an entry holds its template, or only the address to load it from when it is wanted.
enum class NoticeLoadType { Prefab, Address };
BOOST_DESCRIBE_ENUM(NoticeLoadType, Prefab, Address)

struct NoticeEntry {
    std::string key;
    NoticeLoadType loadType = NoticeLoadType::Prefab;
    Asset<Mould> prefab;
    std::string address;

    ORVALE_RECORD(NoticeEntry, key, loadType, prefab, address)
};

/// The settings asset that gives each notice's key its template.
class SO_NoticeConfig {
public:
    const std::vector<NoticeEntry>& NoticeList() const { return _noticeList; }

    /// Null, with a warning, for an unknown key.
    const NoticeEntry* GetEntry(std::string_view key) const;

private:
    std::vector<NoticeEntry> _noticeList;

    ORVALE_RECORD(SO_NoticeConfig, _noticeList)
};

}  // namespace orvale
