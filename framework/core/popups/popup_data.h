#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace orvale {

class BasePopupController;

/// The base of whatever a caller hands to a popup.
struct PopupReceptionDataBase {
    virtual ~PopupReceptionDataBase() = default;
};

/// How one showing behaves.
struct PopupOption {
    /// Over the whole screen, not only its safe area.
    bool isStretch = false;

    /// Closes when another popup is shown.
    bool isAutoClose = false;

    /// Runs once the popup is gone; not when it goes with its scene.
    std::function<void()> closeAction;

    /// Lays out again what lies behind, twice, while the popup closes.
    bool isReconfiguration = false;
    std::function<void()> reconfigurationAction;
};

/// One open popup, with the option that it was shown with.
struct PopupData : PopupOption {
    std::string address;
    std::string path;
    std::string name;
    std::string key;
    Ref<SceneObject> popup;
    Ref<BasePopupController> popupController;
    std::shared_ptr<PopupReceptionDataBase> receptionData;

    /// The pause tag that it holds at the moment, if any.
    std::string heldPauseTag;
    bool isClosing = false;

    void HoldPause(std::string tag);
    void ReleasePause();
};

/// All that it takes to show a popup.
struct PopupRequest {
    using CompleteAction = std::function<void(std::shared_ptr<PopupData>)>;

    /// The template's.
    std::string name;

    /// Unique among the open popups; the name when it is empty.
    std::string key;
    PopupOption popupOption;
    std::shared_ptr<PopupReceptionDataBase> receptionData;

    /// Runs once the popup is open.
    CompleteAction completeAction;

    /// The template's folder; `PopupManager::MouldPath` when it is empty.
    std::string path;
};

}  // namespace orvale
