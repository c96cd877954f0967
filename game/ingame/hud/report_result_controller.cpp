/*
 * Runs a report's presentation as a chain of coroutines: a looping pending text, then either the
 * success display followed by a message, or the failure message alone. The chain reads _isLocked
 * after its timed waits and after the success text, and goes no further once it is set. The
 * pending loop and the message have separate cancellation helpers, so replacing a message does not
 * touch the loop.
 */
#include "game/ingame/hud/report_result_controller.h"

#include "engine/tasks/wait.h"
#include "game/anomaly/context/shift_time.h"
#include "game/ingame/hud/hud_sound.h"
#include "game/ingame/hud/in_game_ui_manager.h"

namespace orvale {
namespace {

constexpr float PendingSeconds = 2;
constexpr float SuccessSeconds = 2;
constexpr float BreathSeconds = 0.5f;
constexpr float SecondsPerLetter = 0.05f;
constexpr float SuccessSecondsPerLetter = 0.02f;

constexpr TextId FailureMessage = 41008_text;
constexpr TextId AfterSuccessMessage = 41011_text;

// This hold has its own tag; the pause menu releases the same clock under "PausePopup". Holding
// and releasing must both go through here so that the tags match.
void HoldClock(bool isHeld) {
    TimeManager::Instance().IndividualPause(ShiftClock, "Report", isHeld);
}

}  // namespace

Task<> ReportResultController::InitializeAsync(float /*deltaTime*/) {
    for (const auto& display : {_reportingObject, _successObject, _messageObject}) display->SetActive(false);
    for (const auto& text : {_reportingTextController, _successTextController, _messageTextController}) {
        text->Setup(true);
    }
    // A lock left from before would end the next report right after its pending wait.
    _isLocked = false;
    ResetTexts();
    return {};
}

void ReportResultController::OnDestroy() {
    _reportingCtsHelper.Dispose();
    _messageCtsHelper.Dispose();
}

void ReportResultController::ResetTexts() {
    for (const auto& text : {_reportingTextController, _successTextController, _messageTextController}) {
        if (text) text->SetEnable(false);
    }
}

Task<> ReportResultController::ReportingStartAsync(bool isSuccess, bool performPowerOperation) {
    // What is left of the report before this one gives way.
    ResetTexts();
    _successObject->SetActive(false);
    _messageObject->SetActive(false);

    _reportingCtsHelper.Reset();
    // Not awaited, because the loop has no exit of its own and this method would never get past
    // it. The helper's token is what ends it.
    LoopTypewriterAsync(_reportingCtsHelper.Token()).Forget();
    _reportPendingAudioData = co_await HudSound::PlayAsync("IngameReportPending");
    co_await Delay(PendingSeconds, DestroyToken());
    if (_isLocked) co_return;

    HudSound::Stop(_reportPendingAudioData);
    _reportingCtsHelper.Dispose();
    _reportingObject->SetActive(false);

    if (isSuccess) {
        co_await ShowSuccessAsync(performPowerOperation);
    } else {
        // The power is used before the message is awaited, since that wait covers the whole reveal
        // and erase.
        if (performPowerOperation) InGameUIManager::Instance()->UsePower(1);
        co_await ShowMessageAsync(FailureMessage);
    }
}

Task<> ReportResultController::LoopTypewriterAsync(CancellationToken token) {
    _reportingObject->SetActive(true);
    co_await NextFrame(token);
    while (true) {
        co_await _reportingTextController->PlayTypewriterAsync(SecondsPerLetter, token);
        co_await Delay(BreathSeconds, token);
    }
}

Task<> ReportResultController::ShowSuccessAsync(bool performPowerOperation) {
    // The clock is held before the sound is awaited, so the shift does not run on during that
    // wait.
    HoldClock(true);
    _reportSuccessAudioData = co_await HudSound::PlayAsync("IngameReportSuccess");
    // The sound has to be started first: its data names the one sound that the pause leaves out.
    AudioManager::Instance()->PauseAllExcept(_reportSuccessAudioData);

    _successObject->SetActive(true);
    co_await _successTextController->PlayTypewriterAsync(SuccessSecondsPerLetter, DestroyToken());
    if (_isLocked) co_return AudioManager::Instance()->ResumeAllPaused();

    if (performPowerOperation) InGameUIManager::Instance()->OnReportSuccess();
    // Left to run by itself, so ReportingStartAsync ends when the success text is complete, not
    // two seconds later.
    HideSuccessAsync().Forget();
}

Task<> ReportResultController::HideSuccessAsync() {
    co_await Delay(SuccessSeconds, DestroyToken());
    if (_isLocked) co_return AudioManager::Instance()->ResumeAllPaused();

    HudSound::Stop(_reportSuccessAudioData);
    HoldClock(false);
    AudioManager::Instance()->ResumeAllPaused();
    _successObject->SetActive(false);

    // The message starts half a second after the display is gone, which is 2.5 seconds after the
    // success text was completed.
    co_await Delay(BreathSeconds, DestroyToken());
    if (!_isLocked) co_await ShowMessageAsync(AfterSuccessMessage);
}

Task<> ReportResultController::ShowMessageAsync(TextId message) {
    _messageCtsHelper.Reset();
    // Kept as a local copy because a later call resets the helper, whose Token() would then speak
    // for the newer message and not for this one.
    const CancellationToken replaced = _messageCtsHelper.Token();

    _messageTextController->SetText(message);
    _messageObject->SetActive(true);
    co_await WasCancelled(_messageTextController->PlayRevealAndEraseAsync(SecondsPerLetter, BreathSeconds, replaced));
    // A message that was replaced must leave the object active, as the newer one is using it.
    if (!replaced.IsCancelled()) _messageObject->SetActive(false);
}

}  // namespace orvale
