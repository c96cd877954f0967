#pragma once

#include "framework/online/lobby/model/lobby_records.h"
#include "game/common/scene_leaving.h"
#include "game/home/result/result_scene_entry.h"

namespace orvale {

/// The scene that closes a shared shift. It watches the lobby while it is shown: a lost lobby is explained, and leads
/// to the mode select; a host left alone is told so.
class MultiResultSceneEntry final : public ResultSceneEntry {
public:
    static constexpr const char* LobbyPopupKey = "MultiResultLobbyPopup";

private:
    /// Back to the room, or to the mode select without one.
    SceneInfo::Kind FallbackScene() const override;
    void OnPreparing() override;
    void OnDestroy() override;

    void OnLobbyLeftInResult(LobbyLeftReason reason);
    void OnMembersUpdatedInResult(const LobbyMembers& members);
    Task<> GoToModeSelectAsync();

    bool _isLobbyLeftHandled = false;
    SceneLeaving _leaving;
    bool _isWatching = false;

    ORVALE_FIELDS(MultiResultSceneEntry, ResultSceneEntry)
};

}  // namespace orvale
