#pragma once

#include "framework/core/managers/custom_component.h"
#include "framework/core/state/cts_helper.h"
#include "framework/media/audio/audio_data.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// Presents a report that has been judged: two seconds of suspense, then the outcome and what it does to the power.
/// A success holds the shift's clock and every other sound while it is on screen.
class ReportResultController final : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;

    /// Ends once the outcome is known and the power changed. A success then clears the screen in its own time.
    Task<> ReportingStartAsync(bool isSuccess, bool performPowerOperation);

    /// From now on a presentation stops at its next step.
    void EnableLock() { _isLocked = true; }
    void ResetTexts();

private:
    void OnDestroy() override;

    Task<> LoopTypewriterAsync(CancellationToken token);
    Task<> ShowSuccessAsync(bool performPowerOperation);
    Task<> HideSuccessAsync();

    /// Takes the place of a message that is still showing.
    Task<> ShowMessageAsync(TextId message);

    Ref<SceneObject> _reportingObject, _successObject, _messageObject;
    Ref<TextController> _reportingTextController, _successTextController, _messageTextController;

    CtsHelper _reportingCtsHelper, _messageCtsHelper;
    Ref<AudioData> _reportPendingAudioData, _reportSuccessAudioData;
    bool _isLocked = false;

    ORVALE_FIELDS(ReportResultController, CustomComponent, _reportingObject, _reportingTextController, _successObject,
                  _successTextController, _messageObject, _messageTextController)
};

}  // namespace orvale
