/*
 * Brings the title up behind a full fade and a lock object, then turns a tap on play into a scene
 * change. Start-up runs in a fixed order: managers, views, buttons, download size, music and
 * version check, and only then the fade-out and the unlocking. The size measured on the way stays
 * in _maxBytes, which later decides whether play asks about a download and is handed to the next
 * scene. Frame updates do nothing until start-up has run to its end.
 */
#include "game/frontend/title/title_scene_entry.h"

#include "engine/base/finally.h"
#include "engine/http/http_client.h"
#include "engine/time/time.h"
#include "framework/core/assets/addressable_manager.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/scenes/transition.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/accounts/memory/auto_login_gate.h"
#include "game/common/game_log.h"
#include "game/frontend/download/download_helper.h"
#include "game/frontend/warning/pre_start_warning_scene_data.h"
#include "game/frontend/web/web_api_client.h"
#include "game/widgets/popups/download_popup.h"
#include "game/widgets/scene_setup.h"
#include "game/widgets/utility.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"TitleSceneEntry"};
constexpr const char* PlayText = "-  <21003|Tap To Start>  -";
constexpr const char* Platform = "Android";

// The catalogs are updated first, so that the size is worked out from the current content list.
Task<int64_t> MeasureDownloadAsync() {
    co_await AddressableManager::Instance().UpdateCatalogsAsync();
    co_return co_await AddressableManager::Instance().GetDownloadSizeByLabelAsync(AddressableManager::RemoteLabel);
}

Task<> StartMusicAsync() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Music that is already playing is left alone, so entering the title does not restart it.
    if (!audio->GetCurrentBgm()) co_await audio->PlayAsync(AudioKind::Bgm, AudioLoadType::Key, "TitleMusic");
}

void OnOpenTitleMenu() {
    PopupManager::Instance()->ShowPopup("TitleMenuPopup", "TitleTitleMenuPopup", {.isStretch = true});
}

}  // namespace

Task<> TitleSceneEntry::StartEntryAsync() {
    // Behind the cover the player waits for each request in turn, so a server that has let one time out is not
    // waited for again; the round that the boot began ends with the set-up.
    HttpClient::Instance().BeginRound();
    // Runs however the coroutine ends, by an exception as well as by a normal return, so the round
    // is not left open.
    const Finally endRound([] { HttpClient::Instance().EndRound(); });
    _sceneLockObject->SetActive(true);
    Transition::Instance()->SetFadeValue(1);
    AutoLoginGate::EnsureSubscribed();
    co_await SceneSetup::SetupManagersAsync();

    co_await _versionViewController->InitializeAsync(Time::DeltaTime());
    co_await _optionLocalizationController->InitializeAsync(Time::DeltaTime());
    // Not awaited, unlike the two before it, so start-up goes on while this one is still at work.
    _eosMaintenanceController->InitializeAsync(Time::DeltaTime()).Forget();
    BindButtons();
    _maxBytes = co_await MeasureDownloadAsync();
    _animationManager.AddAnimationObject(_playObject, "BlinkingLoop", {}, true);
    co_await StartMusicAsync();
    const bool needsUpdate = co_await WebApiClient::Instance().CheckForUpdateAsync(
        WebApiDefine::GetUrl(WebApiDefine::UrlType::AppVersion), Application::Instance().version, Platform);

    co_await Transition::Instance()->FadeOutAsync();
    Unlock(needsUpdate);
    _isInitialize = true;
}

Task<> TitleSceneEntry::UpdateEntryAsync() {
    if (!_isInitialize) co_return;
    co_await _versionViewController->UpdateAsync(Time::DeltaTime());
    co_await _optionLocalizationController->UpdateAsync(Time::DeltaTime());
    co_await _eosMaintenanceController->UpdateAsync(Time::DeltaTime());
}

void TitleSceneEntry::BindButtons() {
    _playTextController->SetText(PlayText);
    ButtonExFunc::ObservePointerUpAddTo(_playButton, [this] { OnPlay().Forget(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(_titleMenuButton, OnOpenTitleMenu, this);
    ButtonExFunc::ObservePointerUpAddTo(_quitButton, [] { Utility::QuitAsync().Forget(); }, this);
}

// For a version that is still good the lock goes at once. Otherwise it stays on, and only the
// callback passed to ShowPopup lifts it. That callback holds its own reference to the lock object,
// so it does not depend on this entry.
void TitleSceneEntry::Unlock(bool needsUpdate) {
    if (!needsUpdate) return _sceneLockObject->SetActive(false);
    PopupManager::Instance()->ShowPopup("NeedsUpdatePopup", "TitleNeedsUpdatePopup", {.isStretch = true}, {},
                                        [lock = _sceneLockObject](auto) { lock->SetActive(false); });
}

Task<> TitleSceneEntry::OnPlay() {
    co_await _leaving.LeaveAsync(Logger, "OnPlay", std::bind_front(&TitleSceneEntry::PlayAsync, this));
}

Task<> TitleSceneEntry::PlayAsync() {
    // Declining the download keeps the player on the title, so the departure that OnPlay began is
    // called off before returning.
    if (!co_await AskToDownloadAsync()) co_return _leaving.Abandon();
    const auto data = std::make_shared<PreStartWarningSceneData>();
    data->maxBytes = _maxBytes;
    const bool hasSworn = SaveFile::Instance().GetBool("WrittenOath");
    // Both destinations get the same data, so the byte count goes along whether the oath or the
    // warning comes next.
    co_await SceneManager::Instance().ChangeSceneAsync(
        hasSworn ? SceneInfo::Kind::PreStartWarningScene : SceneInfo::Kind::WrittenOathScene, data);
}

Task<bool> TitleSceneEntry::AskToDownloadAsync() const {
    // Neither 0 nor -1 raises a question, and play goes straight on. From 1 byte up the popup
    // shows the size converted to MB, and its answer is the result.
    if (_maxBytes <= 0) co_return true;
    const auto question = std::make_shared<DownloadPopupReceptionData>();
    question->capacity = DownloadHelper::ConvertBytesToMb(_maxBytes);
    co_return co_await DecisionPopup::AskAsync("DownloadPopup", "TitleDownloadPopup", question);
}

}  // namespace orvale
