/*
 * Mirrors a press that is told by messages: each message stores the state, the place and the
 * progress, and the frame update compares the stored camera with the local one to decide what
 * shows. Each message restarts the silence timer. Start-up, the end of a press and a timeout share
 * one way out, Reset.
 */
#include "game/coop/hud/peer_report_controller.h"

#include "engine/maths/scalar.h"
#include "framework/core/objects/scene_object_ex.h"
#include "game/coop/hud/multi_world_anchor_ui.h"
#include "game/coop/packets/player_packets.h"
#include "game/coop/sync/peer_numbers.h"

namespace orvale {
namespace {

using State = MultiReportStatePacket;

}  // namespace

Task<> PeerReportController::InitializeAsync(float /*deltaTime*/) {
    _gaugeImage = _gaugeObject ? _gaugeObject->GetComponent<Image>() : nullptr;
    Reset();
    return {};
}

void PeerReportController::UpdatePeerReportState(uint8_t state, float progress, float worldX, float worldY,
                                                 int locationIndex) {
    _currentState = state;
    _locationIndex = locationIndex;
    _anchorWorldPosition = {worldX, worldY};
    _timeSinceLastPeerUpdate = 0;

    if (state == State::StateReporting) {
        // Both values jump to 1 together, since the update returns before the glide in this state.
        _currentProgress = _targetProgress = 1;
        ShowGauge(false);
        const bool isSame = MultiWorldAnchorUi::IsSameLocation(locationIndex);
        SetActiveSafe(_reportingIcon, isSame);
        if (isSame) UpdatePosition(_reportingIcon, _reportingOffset);
    } else if (state == State::StateGauging) {
        _targetProgress = PeerFraction(progress);
        SetActiveSafe(_reportingIcon, false);
        // The gauge is placed but not shown here; the next update shows it, if the camera matches.
        UpdatePosition(_gaugeRectTransform, _gaugeOffset);
    } else {
        Reset();
    }
}

Task<> PeerReportController::UpdateAsync(float deltaTime) {
    if (_currentState == State::StateNone) return {};
    if ((_timeSinceLastPeerUpdate += deltaTime) >= PeerReportStateStaleSeconds) {
        Reset();
        return {};
    }

    // Tested again on each update, because the local camera may change between two messages.
    const bool isSame = MultiWorldAnchorUi::IsSameLocation(_locationIndex);
    if (_currentState == State::StateReporting) {
        SetActiveSafe(_reportingIcon, isSame);
        if (isSame) UpdatePosition(_reportingIcon, _reportingOffset);
        return {};
    }
    ShowGauge(isSame);
    if (!isSame) return {};
    // At the default speed of 10, a frame of 0.02 s takes the gauge from 0 to 0.1 for a target of
    // 0.5. The glide stands still while the local camera is another one.
    _currentProgress += (_targetProgress - _currentProgress) * Clamp(deltaTime * _gaugeLerpSpeed, 0.f, 1.f);
    if (_gaugeImage) _gaugeImage->fillAmount = _currentProgress;
    UpdatePosition(_gaugeRectTransform, _gaugeOffset);
    return {};
}

void PeerReportController::Reset() {
    _currentState = State::StateNone;
    _currentProgress = _targetProgress = 0;
    if (_gaugeImage) _gaugeImage->fillAmount = 0;
    ShowGauge(false);
    SetActiveSafe(_reportingIcon, false);
}

void PeerReportController::UpdatePosition(const Ref<RectTransform>& target, Vector2 offset) const {
    Vector2 position;
    // A point that cannot be resolved leaves the target where it was.
    if (MultiWorldAnchorUi::TryResolveLocalPosition(_anchorWorldPosition, offset, target, position))
        MultiWorldAnchorUi::Place(target, position);
}

void PeerReportController::ShowGauge(bool isShown) {
    SetActiveSafe(_gaugeBaseObject, isShown);
    SetActiveSafe(_gaugeObject, isShown);
}

}  // namespace orvale
