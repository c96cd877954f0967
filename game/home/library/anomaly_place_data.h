#pragma once

#include "engine/ui/graphics/image.h"
#include "framework/core/managers/custom_component.h"
#include "framework/presentation/controls/button_ex.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// One tile of the library. It shows its anomaly, and can be opened, only once the player has reported that.
class AnomalyPlaceData final : public CustomComponent {
public:
    static constexpr std::string_view AnomalyImagePath =
        "Assets/AddressableAssets/Texture/Home/AnomalyLibrary/%_group_id_%/%_anomaly_id_%.png";
    static constexpr std::string_view GroupIdReplaceTag = "%_group_id_%";
    static constexpr std::string_view AnomalyIdReplaceTag = "%_anomaly_id_%";

    /// Blanks the tile inside the call, and then loads its picture.
    Task<> SetupAsync(int64_t groupId, int64_t anomalyId);
    void SetEnableAnomaly(bool isEnable);

    int64_t GroupId() const { return _groupId; }
    int64_t AnomalyId() const { return _anomalyId; }

private:
    void OnCreate() override;
    void OnView();

    Ref<Image> _anomalyImage;
    Ref<TextController> _captionTextController;
    Ref<ButtonEx> _viewButton;
    float _viewScale = 1;

    int64_t _groupId = 0;
    int64_t _anomalyId = 0;

    ORVALE_FIELDS(AnomalyPlaceData, CustomComponent, _anomalyImage, _captionTextController, _viewButton, _viewScale)
};

}  // namespace orvale
