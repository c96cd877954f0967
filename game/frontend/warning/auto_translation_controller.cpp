/*
 * Plays subtitle lines one after another, with a new run taking the place of the old. PlayAsync
 * resets the token source, waits for the line left over from an earlier run and then starts from
 * the top. Stop hides the text and marks the track complete, both when it is called from outside
 * and when a run reaches its end.
 */
#include "game/frontend/warning/auto_translation_controller.h"

#include "engine/tasks/wait.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/effects/text/text_controller_ex.h"

namespace orvale {

Task<> AutoTranslationController::InitializeAsync(float) {
    // Read only here, so a later change of language counts from the next initialisation.
    _isUsed = LocalizationManager::Instance().CurrentLanguage != LanguageType::Ja;
    _isComplete = !_isUsed;
    _subtitleTextController->SetEnable(false);
    _backgroundTransform->SetSizeDelta({0, _backgroundTransform->SizeDelta().y});
    return {};
}

Task<> AutoTranslationController::PlayAsync() {
    if (!_isUsed) co_return;
    _isComplete = false;
    _playCtsHelper.Reset();
    const CancellationToken token = _playCtsHelper.Token();

    // A stopped line hides the panel when it notices, which must not fall into this run.
    co_await _line;
    for (const AutoTranslationElement& line : _elementList) {
        token.ThrowIfCancelled();
        // Kept in _line so that a later run can wait for it. WasCancelled absorbs a cancellation
        // here, and the check at the top of the loop ends the run before another line.
        co_await (_line = WasCancelled(PlayLineAsync(line, token)));
    }
    // A run replaced during its last line must not stop its successor, since both use the same
    // token source.
    if (!token.IsCancelled()) Stop();
}

Task<> AutoTranslationController::PlayLineAsync(AutoTranslationElement line, CancellationToken token) {
    _subtitleTextController->SetEnable(false);
    if (line.isBlank) co_return co_await Delay(static_cast<float>(line.endDisplayMillisecond) / 1000, token);

    _subtitleTextController->SetText(line.text);
    _subtitleTextController->SetColor(line.textColor);
    co_await TextControllerEx::PlayBlockTextWithBackgroundAsyncImproved(
        _subtitleTextController, line.isLocalized, line.blockList, line.waitMillisecondList, _backgroundTransform,
        line.backgroundColor, line.backgroundMargin, line.fadeDuration, line.endDisplayMillisecond, true, token);
}

void AutoTranslationController::Stop() {
    _playCtsHelper.Dispose();
    _subtitleTextController->SetEnable(false);
    _isComplete = true;
}

}  // namespace orvale
