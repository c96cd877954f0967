/*
 * Looks up a notice's entry by key, going through the list from the front, so the first of two
 * equal keys wins.
 */
#include "game/effects/notice/notice_config.h"

#include <fmt/format.h>

#include "framework/core/log/custom_logger.h"

namespace orvale {

const NoticeEntry* SO_NoticeConfig::GetEntry(std::string_view key) const {
    const auto entry = std::ranges::find(_noticeList, key, &NoticeEntry::key);
    // Points into `_noticeList` itself, so it must not outlive the config.
    if (entry != _noticeList.end()) return &*entry;
    CustomLogger::Warning("UI", "SO_NoticeConfig", fmt::format("NoticeEntry with key '{}' not found.", key));
    return nullptr;
}

}  // namespace orvale
