/*
 * Adds the download's size to the question, with two decimals: 12.5 becomes 12.50 where the
 * culture writes a point.
 */
#include "game/widgets/popups/download_popup.h"

#include "engine/system/culture.h"

namespace orvale {

void DownloadPopup::Setup() {
    // Binds the two buttons, which this override would otherwise leave dead.
    DecisionPopup::Setup();
    const auto data = GetReceptionData<DownloadPopupReceptionData>();
    const NumberStyle twoDecimals{.leastDecimals = 2, .mostDecimals = 2};
    _messageTextController->SetReplacement(CapacityReplacementTag,
                                           Culture::Current().Format(data ? data->capacity : 0, twoDecimals));
}

}  // namespace orvale
