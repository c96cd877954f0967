/*
 * Tracks whether the pointer is down and whether it is inside, and turns pointer input into
 * events, colours, animator states and sounds. Handlers raise their event before they call Answer,
 * which checks the button again because a subscriber may have switched it off or hidden it. While
 * a press lasts, enter and exit still raise events but leave the look alone.
 */
#include "framework/presentation/controls/button_ex.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics/image.h"

namespace orvale {

void ButtonEx::OnStart() {
    DueMilliseconds = 100;
    ResetColor();
}

void ButtonEx::OnDisable() {
    _isPointerDown = false;
    // Forgets the press and the hover together, so that neither carries over to the next time the
    // button is enabled.
    if (std::exchange(_isPointerInside, false)) ResetColor();
}

void ButtonEx::SetInteractable(bool isInteractable) {
    // A button that is off will not notice the pointer leave.
    if (_isInteractable && !isInteractable && _isPointerInside) PlayState(_pointerExitStateName);
    _isInteractable = isInteractable;
    ResetColor();
}

void ButtonEx::SetColor(Color color) {
    if (!_isColor) return;
    if (const Ref<Image> image = GetComponent<Image>()) image->color = color;
    for (const Ref<UIColorFollower>& follower : _colorFollowerList) {
        if (follower) follower->ApplyColor(color);
    }
}

Ref<TextControllerBase> ButtonEx::TextController() {
    // Kept once found; while there is none, each call searches again, inactive children included.
    if (!_textController) _textController = GetComponentInChildren<TextControllerBase>(Inactive::Include);
    return _textController;
}

void ButtonEx::SetPointerDownSe(AudioLoadType audioLoadType, std::string accessKey) {
    _pointerDownAudioData = ControlSound(audioLoadType, std::move(accessKey));
}

void ButtonEx::SetPointerUpSe(AudioLoadType audioLoadType, std::string accessKey) {
    _pointerUpAudioData = ControlSound(audioLoadType, std::move(accessKey));
}

void ButtonEx::PlayState(const std::string& stateName) {
    if (stateName.empty() || !IsActiveAndEnabled()) return;
    if (const Ref<Animator> animator = GetComponent<Animator>())
        _animationManager.AddAnimationObject(Owner(), stateName, animator);
}

void ButtonEx::Answer(Color color, const std::string& stateName) {
    if (!_isInteractable || !IsActiveAndEnabled()) return;
    SetColor(color);
    PlayState(stateName);
}

void ButtonEx::OnPointerClick(const PointerEvent&) {
    if (_isInteractable) _onClick.Raise();
}

void ButtonEx::OnPointerDown(const PointerEvent&) {
    if (!_isInteractable) return ResetColor();

    // A press also counts as inside, because with enter and exit switched off nothing else sets
    // the flag and every release would be taken for one outside.
    _isPointerDown = _isPointerInside = true;
    _onPointerDown.Raise();
    Answer(_pointerDownColor, _pointerDownStateName);
    StartControlSound(_pointerDownAudioData);
}

void ButtonEx::OnPointerUp(const PointerEvent&) {
    if (!_isInteractable) return ResetColor();
    // A release counts once and only after a press; one whose press was forgotten in OnDisable
    // does nothing.
    if (!std::exchange(_isPointerDown, false)) return;
    // Down, exit, up ends here: the look returns to normal with no event or sound. Down, exit,
    // enter, up goes on, since entering sets the flag again.
    if (!_isPointerInside) return Answer(_defaultColor, _pointerUpStateName);

    _onPointerUp.Raise();
    Answer(_isEnablePointerEnterExit ? _pointerEnterColor : _defaultColor, _pointerUpStateName);
    StartControlSound(_pointerUpAudioData);
}

void ButtonEx::OnPointerEnter(const PointerEvent&) {
    if (!_isInteractable || !_isEnablePointerEnterExit) return;

    _isPointerInside = true;
    _onPointerEnter.Raise();
    if (!_isPointerDown) Answer(_pointerEnterColor, _pointerEnterStateName);
}

void ButtonEx::OnPointerExit(const PointerEvent&) {
    if (!_isInteractable || !_isEnablePointerEnterExit) return;

    _isPointerInside = false;
    _onPointerExit.Raise();
    if (!_isPointerDown) Answer(_defaultColor, _pointerExitStateName);
}

}  // namespace orvale
