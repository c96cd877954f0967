#pragma once

#include <memory>
#include <optional>

#include "framework/core/state/cts_helper.h"
#include "game/anomaly/controllers/base_anomaly_controller.h"
#include "game/coop/add_ons/multi_lock_settings.h"
#include "game/coop/packets/anomaly_packets.h"

namespace orvale {

class PEVolume;

/// Runs a multi-lock. On its owner's side it applies the locks at first sight and releases them after the report; on
/// the partner's it lets the anomaly show once the lock is known and the camera has been elsewhere.
class MultiLockAnomalyListener final : public MultiAnomalyListenerBase {
public:
    std::string_view ListenerName() const override { return MultiAdditionalSettingsBase::MultiLockName; }

    void OnDisplayStart(BaseAnomalyController& controller) override;
    /// Once the partner has said that it is locked, and this player's camera has since been elsewhere.
    bool IsUnlockedForDisplay() const override;

private:
    struct Noise {
        int locationIndex;

        /// The camera's tape settings before the static; null when it had none.
        std::shared_ptr<PEVolume> original;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void UpdateHasLeftAnomalyCameraIfNeeded() const;
    void OnDestroy() override { ReleaseLock(); }

    void ApplyLock();
    void ReleaseLock();
    void SetLocks(bool isLocked) const;
    void HandleReportResultReceived(const MultiReportResultPacket& result);
    Task<> ReleaseAndHideDelayedAsync();

    void StartNoiseRampIfNeeded();
    Task<> RampNoiseAsync(CancellationToken token);
    void ResetNoise();

    Ref<BaseAnomalyController> _controller;
    Ref<MultiLockSettings> _settings;
    bool _isLockActive = false;
    /// Never false again once true.
    mutable bool _hasLeftAnomalyCameraSinceLockApplied = false;
    ScopedSubscription _reportResults;
    CtsHelper _hideOverlayCtsHelper;
    std::optional<Noise> _noise;
    CtsHelper _noiseCtsHelper;

    ORVALE_FIELDS(MultiLockAnomalyListener, MultiAnomalyListenerBase)
};

}  // namespace orvale
