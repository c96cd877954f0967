/*
 * Runs the remote content's download and mirrors it on a slider and a size text. DownloadAsync
 * needs the byte count from SetMaxBytes beforehand; it awaits FetchAsync, whose progress callback
 * feeds ShowProgress, and ends either as complete or in the failure popup and a reboot. The flags
 * are reset at the start of each run.
 */
#include "game/frontend/download/download_controller.h"

#include "engine/system/culture.h"
#include "framework/core/assets/addressable_manager.h"
#include "framework/core/popups/popup_manager.h"
#include "game/frontend/download/download_helper.h"
#include "game/frontend/web/system_log.h"
#include "game/widgets/utility.h"

namespace orvale {
namespace {

constexpr SystemLog Logger{"DownloadController"};

// Exactly one decimal, so 5 reads "5.0", with the decimal separator of the current culture.
std::string SizeText(float megabytes) {
    return Culture::Current().Format(megabytes, {.leastDecimals = 1, .mostDecimals = 1});
}

}  // namespace

Task<> DownloadController::DownloadAsync() {
    _isConnectionFailurePopupView = false;
    _isApplicationPaused = false;
    _isDownloadCompletion = _maxBytes <= 0;
    Owner()->SetActive(!_isDownloadCompletion);
    if (_isDownloadCompletion) co_return;

    ShowProgress(0);
    const bool isDownloaded = co_await FetchAsync();
    // The bar may have been destroyed during the wait, in which case neither the display nor the
    // failure popup is touched.
    if (!Owner()) co_return;
    if (!isDownloaded) co_return co_await HandleDownloadFailure();
    // Progress reported in the background is skipped, so the bar may lag behind when the download
    // ends; this fills it.
    ShowProgress(1);
    _isDownloadCompletion = true;
}

Task<bool> DownloadController::FetchAsync() {
    const AddressableManager::OnProgress onProgress = [this](float progress) {
        if (!_isApplicationPaused && _slider && _sizeTextController) ShowProgress(progress);
    };
    // Turns an exception into false, so the caller has a single failure path for what is thrown
    // here.
    try {
        co_return co_await AddressableManager::Instance().DownloadDependenciesByLabelAsync(
            AddressableManager::RemoteLabel, onProgress);
    } catch (const std::exception& error) {
        Logger.Warning(std::string("ダウンロードに失敗しました: ") + error.what());
        co_return false;
    }
}

void DownloadController::ShowProgress(float progress) const {
    if (_slider) _slider->SetValue(progress);
    if (!_sizeTextController) return;
    const float maxSize = DownloadHelper::ConvertBytesToMb(_maxBytes);
    _sizeTextController->SetReplacement("%_total_%", SizeText(maxSize));
    // The current size is derived from the fraction, not from bytes received: 40 MB at 0.25 shows
    // "10.0" of "40.0".
    _sizeTextController->SetReplacement("%_current_%", SizeText(maxSize * progress));
}

Task<> DownloadController::HandleDownloadFailure() {
    // Sets the flag and tests its old value in one step, so a second failure during the same run
    // opens no second popup.
    if (std::exchange(_isConnectionFailurePopupView, true)) co_return;
    const PopupOption stretched{.isStretch = true};
    co_await PopupManager::Instance()->ShowPopupAndWaitCloseAsync("ConnectionFailurePopup",
                                                                  "DownloadConnectionFailurePopup", stretched);
    co_await Utility::RebootAsync();
}

void DownloadController::OnPause(bool isInBackground) {
    // Only the display pauses here. The next progress report after the return brings the bar up to
    // date.
    _isApplicationPaused = isInBackground;
    Logger.Info(isInBackground ? "バックグラウンドに移行（UI更新を一時停止）"
                               : "フォアグラウンドに復帰（UI更新を再開）");
}

}  // namespace orvale
