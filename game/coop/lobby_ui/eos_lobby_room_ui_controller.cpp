/*
 * Runs the room screen: it draws the members, reports the guest's readiness through callbacks and
 * lets the host start the game. Until InitializeAsync is done, refreshes are dropped and a lost
 * lobby is only remembered; its last lines make up for both. Once the screen is ready, losing the
 * lobby clears the display and leads back to the mode select, for some reasons by way of a popup.
 */
#include "game/coop/lobby_ui/eos_lobby_room_ui_controller.h"

#include <algorithm>

#include "engine/base/finally.h"
#include "engine/base/stable_sort.h"
#include "engine/system/clipboard.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/core/text/string_ex.h"
#include "framework/online/lobby/model/lobby_attributes.h"
#include "game/common/game_log.h"
#include "game/common/names/cmmon_define.h"
#include "game/coop/lobby_ui/multi_player_language_util.h"
#include "game/coop/lobby_ui/room_popups.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"EosLobbyRoomUIController"};
constexpr GameLog AttributeLogger{"EosLobbyRoomUI"};

bool OwnsLobby() {
    const auto lobbies = EOSLobbyManager::Instance();
    return lobbies && lobbies->IsOwner();
}

std::string SavedName() {
    return SaveFile::Instance().GetString(CmmonDefine::UserName);
}

// Falls back from the member's own name to the saved one, which is right only for the local
// player, and then to the seat: seat 0 becomes "User 1".
std::string ShownName(const LobbyMemberData& member, size_t seat) {
    std::string name = member.DisplayName;
    if (name.empty() && member.ProductUserId == LobbySession::LocalUserId()) name = SavedName();
    if (name.empty()) name = fmt::format("User {}", seat + 1);
    return member.IsOwner ? name + ' ' : name;
}

}  // namespace

// Any value other than "1" counts as not ready.
bool EosLobbyRoomUIController::IsMemberReady(const LobbyMemberData& member) {
    return LobbyAttributeReader::GetAttribute(member.Attributes, MemberAttrReady) == "1";
}

Task<> EosLobbyRoomUIController::InitializeAsync(float deltaTime) {
    co_await EOSLobbyRoomUIBase::InitializeAsync(deltaTime);
    SetActiveSafe(_lobbyInfoPanel, OwnsLobby());
    for (const auto& row : _participateUserList) row->SetEmpty();
    OnRelease(_lobbyInfoCopyButton, [this] { CopyLobbyInfo(); });
    OnRelease(_readyButton, [this] { SetReady(true); });
    OnRelease(_readyCancelButton, [this] { SetReady(false); });
    ShowReadyButtons(false);

    // Must be set before the next two steps, since HandleLobbyLeft and RefreshLobbyInfo both check
    // it.
    _isInitialized = true;
    // The exchange empties the stored reason, so it is handled once, and the lost room is not
    // drawn.
    if (const auto reason = std::exchange(_deferredLeftReason, std::nullopt)) co_return HandleLobbyLeft(*reason);
    RefreshLobbyInfo();
}

void EosLobbyRoomUIController::RefreshLobbyInfo() {
    if (_isInitialized) EOSLobbyRoomUIBase::RefreshLobbyInfo();
}

void EosLobbyRoomUIController::DisplayLobbyInfo(const LobbySnapshot& snapshot, const LobbyMembers& members) {
    SetActiveSafe(_lobbyInfoPanel, OwnsLobby());

    LobbyMembers seated = members;
    // False sorts before true, so the owner comes first, and the stable sort keeps the others in
    // order: guest A, owner B, guest C become B, A, C.
    StableSortBy(seated, [](const LobbyMemberData& member) { return !member.IsOwner; });
    // Goes by rows, so spare rows are emptied. Members beyond the last row are not drawn, though
    // the count reported below includes them.
    for (size_t seat = 0; seat < _participateUserList.size(); ++seat) {
        auto& row = *_participateUserList[seat];
        if (seat >= seated.size()) {
            row.SetEmpty();
            continue;
        }
        row.Show(seated[seat].ProductUserId, snapshot.OwnerId, ShownName(seated[seat], seat));
        MultiPlayerLanguageUtil::ApplyMemberFont(row.NameText(), seated[seat]);
    }
    Notify(OnMemberCountChanged, static_cast<int>(seated.size()), _maxUserCount);

    const auto isReadyGuest = [](const LobbyMemberData& member) { return !member.IsOwner && IsMemberReady(member); };
    // On the host this shows that some guest is ready. A guest's own object is left alone here,
    // because ShowReadyButtons sets it from the guest's own choice.
    if (OwnsLobby()) SetActiveSafe(_readyMonitorObject, std::ranges::any_of(seated, isReadyGuest));
}

// Publishes the name and language together, so without a saved name the language is not sent
// either.
Task<> EosLobbyRoomUIController::IntroduceSelfAsync() {
    const std::string name = SavedName();
    if (name.empty()) co_return AttributeLogger.Warning("UserName is empty in SaveFile, skipping SetMemberAttribute");

    const std::string language = MultiPlayerLanguageUtil::GetLocalLanguageCode();
    AttributeLogger.Info("Setting member attributes USER_NAME: {}, LANGUAGE: {}", name, language);
    const online::Attributes attributes{{LobbyConstants::MemberAttributes::UserName, name},
                                        {MultiPlayerLanguageUtil::MemberAttrLanguage, language}};
    const auto result = co_await EOSLobbyManager::Instance()->SetMemberAttributes(attributes);
    if (result != online::Result::Success) {
        co_return AttributeLogger.Warning("SetMemberAttributes failed: {}", EnumName(result));
    }
    AttributeLogger.Info("SetMemberAttributes succeeded, refreshing lobby info");
    // Draws the rows again now that the attributes are set.
    RefreshLobbyInfo();
}

// A guest sees one of the two buttons at a time; the host, while not ready, sees neither.
void EosLobbyRoomUIController::ShowReadyButtons(bool isReady) {
    SetActiveSafe(_readyButton, !isReady && !OwnsLobby());
    SetActiveSafe(_readyCancelButton, isReady);
    SetActiveSafe(_guestLockObject, isReady);
    SetActiveSafe(_readyMonitorObject, isReady);
}

void EosLobbyRoomUIController::SetReady(bool isReady) {
    ShowReadyButtons(isReady);
    if (_readyObject) _animationManager.AddAnimationObject(_readyObject, isReady ? "Ready" : "Cancel");
    Notify(isReady ? OnReady : OnReadyCancel);
}

void EosLobbyRoomUIController::CopyLobbyInfo() const {
    // Before the first snapshot there is no id to copy, so the clipboard keeps its content.
    if (!_currentSnapshot) return;
    const std::string withId =
        StringEx::Replace(LobbyInfoCopyText, CopyIdReplacementTag, GetLobbyDisplayId(*_currentSnapshot));
    Clipboard::Instance().SetText(StringEx::Replace(withId, CopyPasswordReplacementTag, GetCurrentPassword()));
}

void EosLobbyRoomUIController::OnStartGameButtonClicked() {
    if (!OwnsLobby()) return Logger.Warning("Only host can start the game");
    // A second press while the start is still being prepared does nothing.
    if (!_isStartingGame) StartGameAsync().Forget();
}

Task<> EosLobbyRoomUIController::StartGameAsync() {
    _isStartingGame = true;
    // Clears the flag on every way out, including the early return below. The screen may be
    // destroyed during an await, hence the checked reference.
    const Finally end([self = Ref<EosLobbyRoomUIController>(this)] {
        if (self) self->_isStartingGame = false;
    });

    // The copy keeps the callable, and whatever it captured, alive until its task ends, even if
    // the member is reassigned meanwhile.
    if (const auto prepare = OnGameStartRequestedAsync) {
        co_await prepare();
    } else {
        Notify(OnGameStartRequested);
    }
    // Ownership was checked at the press, but it can change while the preparation is awaited.
    if (!OwnsLobby()) co_return Logger.Warning("ゲーム開始処理中にホスト権限を失いました");
    co_await EOSLobbyManager::Instance()->StartGame();
}

void EosLobbyRoomUIController::OnLeaveButtonClicked() {
    const auto lobbies = EOSLobbyManager::Instance();
    if (lobbies && lobbies->IsInLobby()) return EOSLobbyRoomUIBase::OnLeaveButtonClicked();
    // With no lobby to leave, the screen goes straight back.
    NavigateBackAsync().Forget();
}

void EosLobbyRoomUIController::HandleLobbyLeft(LobbyLeftReason reason) {
    if (!_isInitialized) {
        // If several losses arrive this early, the last reason is the one kept.
        _deferredLeftReason = reason;
        return;
    }
    ClearDisplay();
    switch (reason) {
        case LobbyLeftReason::HostVoluntarilyDestroyed: return ShowDissolvedPopup(35013_text);
        case LobbyLeftReason::HostDisconnected: return ShowDissolvedPopup(35014_text);
        case LobbyLeftReason::Kicked: return ShowDissolvedPopup(35019_text);
        // A host that lost its connection gets its own text; a guest gets the same one as after
        // being kicked.
        case LobbyLeftReason::LocalConnectionLost: return ShowDissolvedPopup(OwnsLobby() ? 35016_text : 35019_text);
        case LobbyLeftReason::VoluntaryLeave:
        // These two return without a popup.
        case LobbyLeftReason::HostDestroyed: return NavigateBackAsync().Forget();
    }
}

void EosLobbyRoomUIController::ClearDisplay() {
    if (_lobbyIdText) _lobbyIdText->Clear();
    if (_passwordText) _passwordText->Clear();
    for (const auto& row : _participateUserList) row->SetEmpty();
    SetActiveSafe(_readyMonitorObject, false);
    Notify(OnMemberCountChanged, 0, _maxUserCount);
}

void EosLobbyRoomUIController::ShowDissolvedPopup(TextId reason) {
    const auto data = std::make_shared<EosLobbyDissolvedPopupReceptionData>();
    data->localizeId = reason;
    // Navigation waits for the popup to close, so the reason can be read first. The reference is
    // checked because the screen may be gone by then.
    data->onClosed = [self = Ref<EosLobbyRoomUIController>(this)] {
        if (self) self->NavigateBackAsync().Forget();
    };
    constexpr auto Popup = EosLobbyDissolvedPopupController::Name;
    PopupManager::Instance()->ShowPopup(Popup, Popup, {.isStretch = true}, data);
}

Task<> EosLobbyRoomUIController::NavigateBackAsync() {
    co_await _leaving.LeaveInSilenceAsync(Logger, "NavigateBack", SceneInfo::Kind::ModeSelectScene);
}

}  // namespace orvale
