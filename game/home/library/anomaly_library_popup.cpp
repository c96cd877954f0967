/*
 * Fills the library popup from its reception data: title, counts, then one tile per listed
 * anomaly. Without data it can still be closed, but keeps its initial content.
 */
#include "game/home/library/anomaly_library_popup.h"

#include <algorithm>
#include <set>

#include "framework/presentation/controls/scroll_to_top.h"
#include "game/home/library/anomaly_place_data.h"

namespace orvale {
namespace {

constexpr const char* ReportedAnomalyCountReplacementTag = "%_count_%";
constexpr const char* ReportedAnomalyMaxCountReplacementTag = "%_max_count_%";

/// Above hard, the library lists all that the site has.
bool IsListed(int64_t tier, int64_t difficultyLevel) {
    return difficultyLevel > 1 || tier <= difficultyLevel;
}

}  // namespace

void AnomalyLibraryPopup::ShowCount(TextController& text, int count, int maxCount) {
    text.SetReplacement(ReportedAnomalyCountReplacementTag, std::to_string(count));
    text.SetReplacement(ReportedAnomalyMaxCountReplacementTag, std::to_string(maxCount));
}

void AnomalyLibraryPopup::Setup() {
    CloseOnRelease(_closeButton);
    if (const auto data = GetReceptionData<AnomalyLibraryPopupReceptionData>()) {
        _titleTextController->SetText(TextId(data->stageNameId));
        ShowCount(*_countTextController, data->anomalyCount, data->maxAnomalyCount);
        CreateAnomalyLibrary(*data);
    }
    ScrollToTopAsync(_scrollRect, DestroyToken()).Forget();
}

void AnomalyLibraryPopup::CreateAnomalyLibrary(const AnomalyLibraryPopupReceptionData& data) {
    if (!_tileTemplate) return;
    for (const auto& child : _anomalyLibraryContainer->Children()) child->Destroy();

    std::set<int64_t> shown;
    for (const auto& [anomalyId, tier] : data.maxAnomalyList) {
        // The tier is checked before the id is recorded. At level 0, the entries (7, 1) and (7, 0)
        // still give one tile, because the first is refused without marking 7 as shown.
        if (!IsListed(tier, data.difficultyLevel) || !shown.insert(anomalyId).second) continue;
        const auto tile = _tileTemplate->Instantiate(_anomalyLibraryContainer)->GetComponent<AnomalyPlaceData>();
        tile->SetupAsync(data.groupId, anomalyId).Forget();
        // Must follow SetupAsync, which stores the id that the caption needs and blanks the tile
        // before it starts loading.
        tile->SetEnableAnomaly(std::ranges::count(data.anomalyList, static_cast<int>(anomalyId)) > 0);
    }
}

}  // namespace orvale
