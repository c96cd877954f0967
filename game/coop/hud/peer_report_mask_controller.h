#pragma once

#include "framework/core/managers/custom_component.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// For a moment after the partner's correct report, covers that camera and says that it has been dealt with.
class PeerReportMaskController final : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;
    Task<> UpdateAsync(float deltaTime) override;

    /// Counts down even for a camera that no one can watch, and then shows nothing.
    void Activate(int locationIndex, float duration);
    void Deactivate();
    void Clear() { Deactivate(); }

    /// Shown exactly while the local camera is the one it covers.
    void UpdateVisibility();

    bool IsActive() const { return _isActive; }

private:
    void Show(bool isShown);

    Ref<SceneObject> _maskObject;
    Ref<TextController> _successTextController;

    int _targetLocationIndex = -1;
    float _remainingTime = 0;
    bool _isActive = false;

    ORVALE_FIELDS(PeerReportMaskController, CustomComponent, _maskObject, _successTextController)
};

}  // namespace orvale
