/*
 * Shows the host's and the guest's report progress as two gauges at an anchor in the world,
 * visible only while the local player is at the anchor's location. Show sets the anchor,
 * UpdateGauge sets the targets, and UpdateAsync moves the displayed fills towards them each frame.
 * InitializeAsync has to come first, because it looks up the images that the fills are written to.
 */
#include "game/coop/hud/cooperative_report_gauge_controller.h"

#include "engine/maths/scalar.h"
#include "framework/core/objects/scene_object_ex.h"
#include "game/coop/hud/multi_world_anchor_ui.h"
#include "game/coop/sync/multi_sync_base.h"

namespace orvale {
namespace {

Ref<Image> FillOf(const Ref<SceneObject>& gauge) {
    return gauge ? gauge->GetComponent<Image>() : nullptr;
}

void SetFill(const Ref<Image>& image, float fill) {
    if (image) image->fillAmount = fill;
}

}  // namespace

Task<> CooperativeReportGaugeController::InitializeAsync(float /*deltaTime*/) {
    _hostGaugeImage = FillOf(_hostGaugeObject);
    _guestGaugeImage = FillOf(_guestGaugeObject);
    _isLocalGaugeEnabled = true;
    // Runs after the images have been looked up, so that their fills are cleared too.
    Hide();
    return {};
}

void CooperativeReportGaugeController::Show(Vector2 normalizedAnchorPosition, int locationIndex) {
    _anchorNormalizedPosition = normalizedAnchorPosition;
    _anchorLocationIndex = locationIndex;
    // Set even when the player is elsewhere; UpdateAsync then brings the gauges up once the
    // locations match.
    _isActive = true;
    const bool isSame = MultiWorldAnchorUi::IsSameLocation(locationIndex);
    // Placed before it becomes visible, so that it does not appear at its previous spot first.
    if (isSame) UpdatePosition();
    SetVisible(isSame);
}

void CooperativeReportGaugeController::UpdateGauge(float hostValue, float guestValue, float maxGaugePerPlayer) {
    // A maximum of zero or less, or NaN, falls back to 0.5, which avoids a division by zero: a
    // value of 0.25 then counts as half full.
    const float max = maxGaugePerPlayer > 0 ? maxGaugePerPlayer : 0.5f;
    _hostTargetProgress = ToVisibleFill(hostValue / max);
    _guestTargetProgress = ToVisibleFill(guestValue / max);
}

float CooperativeReportGaugeController::ToVisibleFill(float normalized) const {
    // NaN fails every comparison, and so counts as empty.
    if (!(normalized > 0)) return 0;
    // Squeezes progress into the range from the minimum to 1, so that a small value can still be
    // seen. With a minimum of 0.1, 0.5 becomes 0.1 + 0.5 * 0.9 = 0.55, and anything above 1 gives
    // 1.
    return _minVisibleFill + std::min(normalized, 1.f) * (1 - _minVisibleFill);
}

Task<> CooperativeReportGaugeController::UpdateAsync(float deltaTime) {
    if (!_isActive) return {};
    // While the player is elsewhere the fills stand still, and they go on from there when the
    // player returns.
    if (!MultiWorldAnchorUi::IsSameLocation(_anchorLocationIndex)) {
        SetVisible(false);
        return {};
    }

    const bool isOwner = MultiSyncBase::IsHost();
    // Only the local player's own gauge depends on the flag; the partner's is shown regardless.
    SetHostVisible(!isOwner || _isLocalGaugeEnabled);
    SetGuestVisible(isOwner || _isLocalGaugeEnabled);

    // Capped at 1 so that a long frame lands on the target instead of passing it: 0.2 seconds at
    // speed 10 would otherwise give 2.
    const float k = Clamp(deltaTime * _gaugeLerpSpeed, 0.f, 1.f);
    for (auto [current, target] : {std::pair{&_hostCurrentProgress, _hostTargetProgress},
                                   std::pair{&_guestCurrentProgress, _guestTargetProgress}}) {
        *current += (target - *current) * k;
        // The first progress jumps straight to the visible minimum instead of creeping up from 0.
        // A target of 0 is normally below the minimum, so the gauge can then run empty.
        if (target >= _minVisibleFill) *current = std::max(*current, _minVisibleFill);
    }
    SetFills();
    UpdatePosition();
    return {};
}

void CooperativeReportGaugeController::SetVisible(bool isVisible) {
    SetHostVisible(isVisible);
    SetGuestVisible(isVisible);
}

void CooperativeReportGaugeController::SetHostVisible(bool isVisible) {
    // Without a base object this side is left alone altogether, its gauge object included.
    if (!_hostGaugeBaseObject) return;
    SetActiveSafe(_hostGaugeBaseObject, isVisible);
    SetActiveSafe(_hostGaugeObject, isVisible);
}

void CooperativeReportGaugeController::SetGuestVisible(bool isVisible) {
    if (!_guestGaugeBaseObject) return;
    SetActiveSafe(_guestGaugeBaseObject, isVisible);
    SetActiveSafe(_guestGaugeObject, isVisible);
}

void CooperativeReportGaugeController::UpdatePosition() {
    Vector2 position;
    // When the anchor cannot be resolved, the gauge keeps its last position.
    if (MultiWorldAnchorUi::TryResolveNormalizedLocalPosition(_anchorNormalizedPosition, _offset, _rootTransform,
                                                              position))
        MultiWorldAnchorUi::Place(_rootTransform, position);
}

void CooperativeReportGaugeController::Hide() {
    _hostCurrentProgress = _hostTargetProgress = _guestCurrentProgress = _guestTargetProgress = 0;
    _isActive = false;
    // Written at once, because UpdateAsync no longer touches the fills when the gauge is inactive.
    SetFills();
    SetVisible(false);
}

// Hide keeps the anchor; this forgets it as well, going back to location -1 and the middle of the
// normalized range.
void CooperativeReportGaugeController::FullReset() {
    Hide();
    _anchorLocationIndex = -1;
    _anchorNormalizedPosition = Vector2(0.5f);
}

void CooperativeReportGaugeController::SetFills() {
    SetFill(_hostGaugeImage, _hostCurrentProgress);
    SetFill(_guestGaugeImage, _guestCurrentProgress);
}

}  // namespace orvale
