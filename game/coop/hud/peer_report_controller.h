#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/managers/custom_component.h"

namespace orvale {

/// The partner's long press: its gauge at the point of the site where it began, then the mark of a report being judged.
/// Both show only on the camera where the partner pressed, and go when the partner has said nothing for a while.
class PeerReportController final : public CustomComponent {
public:
    static constexpr float PeerReportStateStaleSeconds = 4.0f;

    Task<> InitializeAsync(float deltaTime) override;
    Task<> UpdateAsync(float deltaTime) override;

    /// `state` takes the values of `MultiReportStatePacket`; any other is taken as the end of the press.
    void UpdatePeerReportState(uint8_t state, float progress, float worldX, float worldY, int locationIndex);

    /// Hides it all, until the next message.
    void Reset();

    /// Over the point where the press began, on the camera that shows it now.
    void UpdatePosition(const Ref<RectTransform>& target, Vector2 offset) const;

    uint8_t State() const { return _currentState; }
    float Progress() const { return _currentProgress; }

private:
    void ShowGauge(bool isShown);

    Ref<RectTransform> _gaugeRectTransform;
    Ref<SceneObject> _gaugeBaseObject, _gaugeObject;
    Vector2 _gaugeOffset{0};
    Ref<RectTransform> _reportingIcon;
    Vector2 _reportingOffset{0};
    float _gaugeLerpSpeed = 10;

    Ref<Image> _gaugeImage;
    float _currentProgress = 0, _targetProgress = 0;
    uint8_t _currentState = 0;
    int _locationIndex = 0;
    Vector2 _anchorWorldPosition{0};
    float _timeSinceLastPeerUpdate = 0;

    ORVALE_FIELDS(PeerReportController, CustomComponent, _gaugeRectTransform, _gaugeBaseObject, _gaugeObject,
                  _gaugeOffset, _reportingIcon, _reportingOffset, _gaugeLerpSpeed)
};

}  // namespace orvale
