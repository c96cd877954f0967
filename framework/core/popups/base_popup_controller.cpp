/*
 * Takes a popup from its opening animation to its closing one. The manager calls Initialize, later
 * OnClose, and then polls IsAnimationCompleted before it destroys the object. Subclasses join in
 * through Setup and the four animation hooks.
 */
#include "framework/core/popups/base_popup_controller.h"

#include "framework/core/popups/popup_manager.h"

namespace orvale {

void BasePopupController::Initialize(std::shared_ptr<PopupData> popupData) {
    _popupData = std::move(popupData);
    // Held before Setup, with the tag kept in the shared data, so that the manager can still
    // release the pause when Setup throws.
    _popupData->HoldPause(PauseTag());
    _animationManager = {};
    Setup();
    PlayAnimation(_openStateName, Bind(&BasePopupController::OnPopupOpenBefore),
                  Bind(&BasePopupController::OnPopupOpenAfter));
    _isInitialize = true;
}

void BasePopupController::OnClose() {
    PlayAnimation(_closeStateName, Bind(&BasePopupController::OnPopupCloseBefore),
                  Bind(&BasePopupController::OnPopupCloseAfter));
    if (_popupData) _popupData->ReleasePause();
}

void BasePopupController::ClosePopup() {
    PopupManager::Instance()->HidePopup(_popupData);
}

void BasePopupController::PlayAnimation(const std::string& stateName, AnimationAction beforeAction,
                                        AnimationAction afterAction) {
    // With no state to play, no animation would ever report its end, so this flag makes
    // IsAnimationCompleted true and the manager's wait can finish.
    _isAnimationCompletedOverride = stateName.empty();
    if (stateName.empty()) return;
    _animationManager.AddAnimationObject(Owner(), stateName, GetComponent<Animator>(), false, std::move(beforeAction),
                                         std::move(afterAction));
}

AnimationAction BasePopupController::Bind(void (BasePopupController::*hook)(AnimationObjectPtr, AnimationObjectPtr)) {
    // The reference is tested when the callback runs, not when it is bound, as the popup may be
    // gone by then.
    return [self = Ref<BasePopupController>(this), hook](AnimationObjectPtr previous, AnimationObjectPtr current) {
        if (self) (*self.*hook)(std::move(previous), std::move(current));
    };
}

}  // namespace orvale
