#pragma once

#include <utility>
#include <vector>

#include "engine/scene/mould.h"
#include "engine/ui/controls/scroll_view.h"
#include "framework/presentation/text/text_controller.h"
#include "game/widgets/popups/button_popup.h"

namespace orvale {

struct AnomalyLibraryPopupReceptionData : PopupReceptionDataBase {
    int64_t groupId = 0;
    int64_t difficultyLevel = 0;
    int64_t stageNameId = 0;

    /// How many anomalies of the stage have been reported, and how many it has.
    int anomalyCount = 0;
    int maxAnomalyCount = 0;

    /// The reported ids.
    std::vector<int> anomalyList;

    /// Every anomaly of the site with the level from which it occurs, in the order of the tiles.
    std::vector<std::pair<int64_t, int64_t>> maxAnomalyList;
};

/// Every anomaly of a stage as a tile, blank until it has been reported.
class AnomalyLibraryPopup final : public ButtonPopup {
public:
    /// Fills the placeholders of a text that counts reported anomalies.
    static void ShowCount(TextController& text, int count, int maxCount);

private:
    std::string PauseTag() const override { return "AnomalyLibraryPopup"; }
    void Setup() override;
    void CreateAnomalyLibrary(const AnomalyLibraryPopupReceptionData& data);

    Ref<ButtonEx> _closeButton;
    Ref<TextController> _titleTextController;
    Ref<TextController> _countTextController;
    Ref<ScrollView> _scrollRect;
    Ref<SceneObject> _anomalyLibraryContainer;
    Asset<Mould> _tileTemplate;

    ORVALE_FIELDS(AnomalyLibraryPopup, ButtonPopup, _closeButton, _titleTextController, _countTextController,
                  _scrollRect, _anomalyLibraryContainer, _tileTemplate)
};

}  // namespace orvale
