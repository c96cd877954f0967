/*
 * Puts the player's name and the anomaly descriptions into the texts that the letter and the
 * payslip share.
 */
#include "game/home/result/payslip/paperwork.h"

#include "framework/core/save/save_file.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/common/names/cmmon_define.h"

namespace orvale::Paperwork {

void Address(TextController& recipient) {
    recipient.SetLiteralReplacement(UserNameReplacementTag,
                                    SaveFile::Instance().GetString(std::string(CmmonDefine::UserName)));
}

void NameAnomaly(TextController& line, const std::string& description, const std::string& location) {
    // Resolved before the search, since the location tag may only appear through another
    // placeholder.
    const std::string text = LocalizationManager::Instance().ReplacePlaceholders(description);
    const bool needsPlace = !location.empty() && text.find(LocationReplacementTag) == std::string::npos;
    // "Door open" in "Hall" becomes "Hall — Door open"; an empty location adds no dash.
    line.SetText(needsPlace ? LocationReplacementTag + (" — " + text) : text);
    line.SetReplacement(LocationReplacementTag, location);
}

}  // namespace orvale::Paperwork
