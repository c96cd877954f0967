#pragma once

#include <memory>
#include <string>

#include "framework/core/animation/animation_manager.h"
#include "framework/core/managers/custom_component.h"
#include "framework/core/popups/popup_data.h"

namespace orvale {

/// The component on the root of every popup's template. It plays the open and close states of the object's animator,
/// and holds the game paused in between if it has a pause tag. A subclass binds its controls in `Setup`.
class BasePopupController : public CustomComponent {
public:
    /// Called by the manager, once the popup is in the stack.
    void Initialize(std::shared_ptr<PopupData> popupData);

    /// Called by the manager as the close begins. An override calls this first, then lets go of what it holds.
    virtual void OnClose();

    /// Asks the manager to close this popup.
    void ClosePopup();

    const std::shared_ptr<PopupData>& GetPopupData() const { return _popupData; }
    bool IsAnimationCompleted() const { return IsAnimationEndAfter() || _isAnimationCompletedOverride; }

    /// An empty name means no animation.
    void SetOpenAnimationStateName(std::string stateName) { _openStateName = std::move(stateName); }
    void SetCloseAnimationStateName(std::string stateName) { _closeStateName = std::move(stateName); }

    /// Null when the caller handed over nothing, or something else.
    template <class T>
    std::shared_ptr<T> GetReceptionData() const {
        return _popupData ? std::dynamic_pointer_cast<T>(_popupData->receptionData) : nullptr;
    }

    template <class T>
    bool TryGetReceptionData(std::shared_ptr<T>& data) const {
        data = GetReceptionData<T>();
        return data != nullptr;
    }

protected:
    virtual std::string PauseTag() const { return ""; }

    /// Before the open animation.
    virtual void Setup() {}

    virtual void OnPopupOpenBefore(AnimationObjectPtr /*previous*/, AnimationObjectPtr /*current*/) {}
    virtual void OnPopupOpenAfter(AnimationObjectPtr /*previous*/, AnimationObjectPtr /*current*/) {}
    virtual void OnPopupCloseBefore(AnimationObjectPtr /*previous*/, AnimationObjectPtr /*current*/) {}
    virtual void OnPopupCloseAfter(AnimationObjectPtr /*previous*/, AnimationObjectPtr /*current*/) {}

    void PlayAnimation(const std::string& stateName, AnimationAction beforeAction = {},
                       AnimationAction afterAction = {});
    bool IsAnimationEndAfter() const { return _animationManager.AnimationState() == AnimationState::EndAfter; }

    /// False during the first `Setup`.
    bool _isInitialize = false;

private:
    AnimationAction Bind(void (BasePopupController::*hook)(AnimationObjectPtr, AnimationObjectPtr));

    std::string _openStateName = "PopupOpenVertical";
    std::string _closeStateName = "PopupCloseVertical";

    std::shared_ptr<PopupData> _popupData;
    AnimationManager _animationManager;
    bool _isAnimationCompletedOverride = false;

    ORVALE_FIELDS(BasePopupController, CustomComponent, _openStateName, _closeStateName)
};

}  // namespace orvale
