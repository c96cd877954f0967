#pragma once

#include <string>

#include "framework/core/managers/custom_component.h"
#include "framework/online/lobby/model/lobby_records.h"
#include "framework/presentation/controls/button_ex.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// One seat of the room: a member's name and, for the host, a button to put a guest out. An empty seat stays visible.
/// Optional marks say whose seat is the host's, and that a seat is free.
class MultiLobbyParticipateUserData final : public CustomComponent {
public:
    void Show(const online::ProductUserId& userId, const online::ProductUserId& hostUserId, std::string name);
    void SetEmpty() { Show({}, {}, ""); }

    bool IsHost() const { return _userId.IsValid() && _userId == _hostUserId; }
    TextController& NameText() const { return *_userNameTextController; }

private:
    void ShowKickPopup() const;

    Ref<TextController> _userNameTextController;
    Ref<ButtonEx> _kickButton;
    Ref<SceneObject> _hostMarkObject;
    Ref<SceneObject> _emptyObject;

    online::ProductUserId _userId;
    online::ProductUserId _hostUserId;
    bool _isKickBound = false;

    ORVALE_FIELDS(MultiLobbyParticipateUserData, CustomComponent, _userNameTextController, _kickButton, _hostMarkObject,
                  _emptyObject)
};

}  // namespace orvale
