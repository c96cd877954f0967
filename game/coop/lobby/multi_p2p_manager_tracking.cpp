/*
 * Creates the peer manager from its template when a lobby is entered, and shuts it down when the
 * lobby is left. The live object is in _current and the one shutting down in _leaving, and a new
 * one waits until the latter is gone.
 */
#include "game/coop/lobby/multi_p2p_manager_tracking.h"

#include "engine/tasks/wait.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "framework/p2p/eos_p2p_manager.h"
#include "game/common/game_log.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"MultiP2PManagerTracking"};
constexpr float SettleSeconds = 0.3f;

}  // namespace

void MultiP2PManagerTracking::Setup() {
    if (_isSetup) return;
    const auto lobby = EOSLobbyManager::Instance();
    // _isSetup stays false here, so a later call can try again.
    if (!lobby) return Logger.Warning("EOSLobbyManagerが存在しないためセットアップを中断");
    FollowLobby();
    // FollowLobby fetches the dispatcher anew on each reset and subscribes to it again.
    lobby->onReset.Subscribe(this, &MultiP2PManagerTracking::FollowLobby);
    _isSetup = true;
    Logger.Info("セットアップ完了（ロビーの入退室を監視）");
}

void MultiP2PManagerTracking::FollowLobby() {
    LobbyEventDispatcher& events = EOSLobbyManager::Instance()->Events();
    events.OnLobbyEntered.Subscribe(this, [this](const std::string&) { CreateAfterShutdownAsync().Forget(); });
    events.OnLobbyLeft.Subscribe(this, [this](LobbyLeftReason) { DestroyAsync().Forget(); });
}

Task<> MultiP2PManagerTracking::CreateAfterShutdownAsync() {
    // Nothing clears _leaving by hand; it tests false once its object has been destroyed.
    const auto isLeaving = [this] { return static_cast<bool>(_leaving); };
    if (isLeaving()) co_await WaitWhile(isLeaving, DestroyToken());
    // The lobby may have been left again during the wait.
    if (EOSLobbyManager::Instance()->IsInLobby()) Create();
}

void MultiP2PManagerTracking::Create() {
    if (IsCreated()) return;
    if (!_p2pManagerMould) return Logger.Warning("P2Pマネージャーのテンプレートが設定されていません");
    _current = _p2pManagerMould->Instantiate();
    _current->KeepAcrossScenes();
    Logger.Info("P2Pマネージャーを生成");
}

Task<> MultiP2PManagerTracking::DestroyAsync() {
    if (!IsCreated()) co_return;
    // _current is emptied before the first await, so a second leave returns early.
    const Ref<SceneObject> leaving = _leaving = std::exchange(_current, nullptr);
    if (const auto manager = EOSP2PManager::Instance()) co_await manager->ShutdownAsync(SettleSeconds);
    if (leaving) leaving->Destroy();
    Logger.Info("P2Pマネージャーを破棄");
}

}  // namespace orvale
