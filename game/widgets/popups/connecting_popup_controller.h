#pragma once

#include <cstdint>

#include "framework/core/popups/base_popup_controller.h"
#include "framework/core/state/cts_helper.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

enum class ConnectingPopupType : int32_t { Connecting, CreateRoom, JoinRoom, Reconnecting };

struct ConnectingPopupReceptionData : PopupReceptionDataBase {
    explicit ConnectingPopupReceptionData(ConnectingPopupType kind = ConnectingPopupType::Connecting) : type(kind) {}

    ConnectingPopupType type;
};

/// Types its message over and over while the online service works. It has no button: its caller hides it by its key.
class ConnectingPopupController final : public BasePopupController {
public:
    static constexpr const char* MouldName = "ConnectingPopupController";

    void OnClose() override;

private:
    std::string PauseTag() const override { return "ConnectingPopup"; }
    void Setup() override;
    void OnPopupOpenAfter(AnimationObjectPtr previous, AnimationObjectPtr current) override;
    void OnDestroy() override;
    Task<> RepeatMessageAsync(CancellationToken token);

    Ref<TextController> _messageTextController;

    /// Active until the close begins, which may be before the popup has finished opening.
    CtsHelper _connectingCtsHelper;

    ORVALE_FIELDS(ConnectingPopupController, BasePopupController, _messageTextController)
};

}  // namespace orvale
