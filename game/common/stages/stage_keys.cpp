/*
 * Turns a pattern and an id into a concrete key, and keeps lists of ids in the save as Base64 text
 * under such keys.
 */
#include "game/common/stages/stage_keys.h"

#include "framework/core/save/save_file.h"
#include "framework/core/text/base64_helper.h"

namespace orvale::StageKeys {

std::string Fill(std::string_view pattern, int64_t id) {
    return StringEx::Replace(pattern, StageIdKey, std::to_string(id));
}

std::vector<int> LoadIds(std::string_view pattern, int64_t stageId) {
    return Base64Helper::DecodeBase64ToList<int>(SaveFile::Instance().GetString(Fill(pattern, stageId)));
}

// Only the filled key links this to LoadIds, so both need the same pattern.
void StoreIds(std::string_view pattern, int64_t stageId, const std::vector<int>& ids) {
    SaveFile::Instance().SetString(Fill(pattern, stageId), Base64Helper::EncodeBase64ByList(ids));
}

}  // namespace orvale::StageKeys
