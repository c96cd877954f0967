#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/presentation/localization/text_id.h"
#include "game/effects/notice/notice_data.h"

namespace orvale {

/// What the notices "SituationNotice" and "SituationInGameNotice" are given.
struct SituationNoticeReceptionData : NoticeReceptionDataBase {
    TextId localizeId;

    /// The values may hold tags and markup, so nothing that a player wrote belongs here.
    std::map<std::string, std::string> replacements;

    /// Called once, as the notice starts to close.
    std::function<void()> onClosed;
};

}  // namespace orvale
