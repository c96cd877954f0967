#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/managers/custom_component.h"

namespace orvale {

/// The partner's pointer, gliding after the positions that the partner sends.
class PeerCursorController final : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;
    Task<> UpdateAsync(float deltaTime) override;

    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible);

    /// Fractions of the partner's screen. A cursor that shows already glides there; one that appears jumps there.
    void SetTarget(Vector2 normalizedPosition) { _targetNormalizedPosition = normalizedPosition; }
    void UpdatePeerCursorPosition(float normalizedX, float normalizedY, bool isVisible);

private:
    void Show(Vector2 normalizedPosition);
    void PlaceIcon();

    Ref<SceneObject> _icon;
    Vector2 _offset{0};
    float _lerpSpeed = 20;

    Ref<Canvas> _canvas;
    Ref<RectTransform> _canvasRectTransform, _iconTransform;
    bool _isVisible = false;
    Vector2 _targetNormalizedPosition{0.5f}, _currentNormalizedPosition{0.5f};

    ORVALE_FIELDS(PeerCursorController, CustomComponent, _icon, _offset, _lerpSpeed)
};

}  // namespace orvale
