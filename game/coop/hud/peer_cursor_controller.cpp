/*
 * Glides an icon over the canvas after a position given as fractions of the screen. An incoming
 * position only moves the target, and UpdateAsync then closes the gap step by step. Nothing moves
 * until InitializeAsync has found both transforms.
 */
#include "game/coop/hud/peer_cursor_controller.h"

#include "engine/maths/scalar.h"
#include "framework/core/objects/scene_object_ex.h"

namespace orvale {

Task<> PeerCursorController::InitializeAsync(float /*deltaTime*/) {
    _canvas = Owner()->GetComponentInParent<Canvas>();
    _canvasRectTransform = _canvas ? RectTransform::Of(_canvas->Owner()) : nullptr;
    _iconTransform = _icon ? RectTransform::Of(_icon) : nullptr;
    SetVisible(false);
    return {};
}

Task<> PeerCursorController::UpdateAsync(float deltaTime) {
    if (!_isVisible || !_canvasRectTransform || !_iconTransform) return {};
    // At the default speed of 20 a frame of 0.02 s covers 0.4 of the gap; the clamp keeps frames
    // over 0.05 s from overshooting.
    const float k = Clamp(deltaTime * _lerpSpeed, 0.f, 1.f);
    _currentNormalizedPosition += (_targetNormalizedPosition - _currentNormalizedPosition) * k;
    PlaceIcon();
    return {};
}

void PeerCursorController::SetVisible(bool isVisible) {
    _isVisible = isVisible;
    SetActiveSafe(_icon, isVisible);
}

void PeerCursorController::UpdatePeerCursorPosition(float normalizedX, float normalizedY, bool isVisible) {
    SetTarget({normalizedX, normalizedY});
    if (!isVisible) return SetVisible(false);
    if (!_isVisible) Show(_targetNormalizedPosition);
}

void PeerCursorController::Show(Vector2 normalizedPosition) {
    _currentNormalizedPosition = normalizedPosition;
    SetVisible(true);
    if (_canvasRectTransform && _iconTransform) PlaceIcon();
}

void PeerCursorController::PlaceIcon() {
    const Vector2 size = _canvasRectTransform->Size();
    // On a width of 1000, a fraction of 0.75 gives 250 plus the offset, and 0.5 gives the offset
    // alone.
    _iconTransform->SetAnchoredPosition(_offset + size * (_currentNormalizedPosition - 0.5f));
}

}  // namespace orvale
