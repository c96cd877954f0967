#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/managers/custom_component.h"

namespace orvale {

/// The two gauges of a report that both players must hold together: the host's and the guest's, side by side at the
/// anomaly. Each player's own gauge shows while they take part, the partner's whenever the report runs.
class CooperativeReportGaugeController final : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;
    Task<> UpdateAsync(float deltaTime) override;

    /// `normalizedAnchorPosition` is a fraction of the screen, from the bottom left.
    void Show(Vector2 normalizedAnchorPosition, int locationIndex);

    /// Each value counts against `maxGaugePerPlayer`, or against 0.5 when that is not above 0.
    void UpdateGauge(float hostValue, float guestValue, float maxGaugePerPlayer);

    /// A gauge that has anything in it is never drawn smaller than `_minVisibleFill`.
    float ToVisibleFill(float normalized) const;

    void SetGaugeEnabled(bool isEnabled) { _isLocalGaugeEnabled = isEnabled; }
    void SetVisible(bool isVisible);
    void SetHostVisible(bool isVisible);
    void SetGuestVisible(bool isVisible);
    void UpdatePosition();

    void Hide();

    /// Also forgets where it stood.
    void FullReset();

    bool IsActive() const { return _isActive; }
    float HostFill() const { return _hostCurrentProgress; }
    float GuestFill() const { return _guestCurrentProgress; }

private:
    void SetFills();

    Ref<RectTransform> _rootTransform;
    Ref<SceneObject> _hostGaugeBaseObject, _guestGaugeBaseObject, _hostGaugeObject, _guestGaugeObject;
    Vector2 _offset{0};
    float _gaugeLerpSpeed = 10;
    float _minVisibleFill = 0.12f;

    float _hostCurrentProgress = 0, _hostTargetProgress = 0;
    float _guestCurrentProgress = 0, _guestTargetProgress = 0;
    Vector2 _anchorNormalizedPosition{0.5f};
    int _anchorLocationIndex = -1;
    bool _isActive = false;
    bool _isLocalGaugeEnabled = true;
    Ref<Image> _hostGaugeImage, _guestGaugeImage;

    ORVALE_FIELDS(CooperativeReportGaugeController, CustomComponent, _rootTransform, _hostGaugeBaseObject,
                  _guestGaugeBaseObject, _hostGaugeObject, _guestGaugeObject, _offset, _gaugeLerpSpeed, _minVisibleFill)
};

}  // namespace orvale
