#pragma once

#include <string>
#include <vector>

#include "engine/ui/pointer/handlers.h"
#include "framework/core/animation/animation_manager.h"
#include "framework/presentation/controls/control_sound.h"
#include "framework/presentation/controls/throttled_stream.h"
#include "framework/presentation/controls/ui_color_follower.h"
#include "framework/presentation/text/text_controller_base.h"

namespace orvale {

/// The game's one button. It answers the pointer with a colour, an animator state and a sound, and passes it on as five
/// throttled streams. Screens bind it through button_ex_func.h, and act on the release.
class ButtonEx : public Component, public PointerHandler {
public:
    bool IsInteractable() const override { return _isInteractable; }
    void SetInteractable(bool isInteractable);

    /// Colours the button's own image and its followers, if it is set to.
    void SetColor(Color color);
    void ResetColor() { SetColor(_isInteractable ? _defaultColor : _disabledColor); }

    /// The first one on this object or below it.
    Ref<TextControllerBase> TextController();

    /// The throttle of streams that are requested from now on. The button's first frame sets it to 100.
    int DueMilliseconds = 0;
    void SetDebounceTime(int milliseconds) { DueMilliseconds = milliseconds; }

    ThrottledStream OnClickAsObservable() { return {_onClick, DueMilliseconds}; }
    ThrottledStream OnPointerDownAsObservable() { return {_onPointerDown, DueMilliseconds}; }
    ThrottledStream OnPointerEnterAsObservable() { return {_onPointerEnter, DueMilliseconds}; }
    ThrottledStream OnPointerExitAsObservable() { return {_onPointerExit, DueMilliseconds}; }

    /// Only for a press that began on the button and has not left it.
    ThrottledStream OnPointerUpAsObservable() { return {_onPointerUp, DueMilliseconds}; }

    /// An empty name is no animation.
    void SetPointerDownStateName(std::string name) { _pointerDownStateName = std::move(name); }
    void SetPointerUpStateName(std::string name) { _pointerUpStateName = std::move(name); }
    void SetPointerEnterStateName(std::string name) { _pointerEnterStateName = std::move(name); }
    void SetPointerExitStateName(std::string name) { _pointerExitStateName = std::move(name); }

    void SetPointerDownSe(AudioLoadType audioLoadType, std::string accessKey);
    void SetPointerUpSe(AudioLoadType audioLoadType, std::string accessKey);

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    /// Unless a subscriber has just switched the button off or hidden it.
    void Answer(Color color, const std::string& stateName);
    void PlayState(const std::string& stateName);

    bool _isInteractable = true;
    bool _isEnablePointerEnterExit = true;
    bool _isColor = false;
    Color _defaultColor = Color::White;
    Color _pointerEnterColor = Color::White;
    Color _pointerDownColor = Color::White;
    Color _disabledColor = Color::FromBytes(255, 255, 255, 128);
    std::vector<Ref<UIColorFollower>> _colorFollowerList;
    std::string _pointerDownStateName = "PointerDown";
    std::string _pointerUpStateName = "PointerUp";
    std::string _pointerEnterStateName = "PointerEnter";
    std::string _pointerExitStateName = "PointerExit";
    PlayAudioData _pointerDownAudioData;
    PlayAudioData _pointerUpAudioData;

    AnimationManager _animationManager;
    Ref<TextControllerBase> _textController;
    bool _isPointerDown = false;
    bool _isPointerInside = false;
    Event<> _onClick, _onPointerDown, _onPointerUp, _onPointerEnter, _onPointerExit;

    ORVALE_FIELDS(ButtonEx, Component, _isInteractable, _isEnablePointerEnterExit, _isColor, _defaultColor,
                  _pointerEnterColor, _pointerDownColor, _disabledColor, _colorFollowerList, _pointerDownStateName,
                  _pointerUpStateName, _pointerEnterStateName, _pointerExitStateName, _pointerDownAudioData,
                  _pointerUpAudioData)
};

}  // namespace orvale
