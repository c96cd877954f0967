#pragma once

#include <map>
#include <set>

#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/decoys/not_possible_anomaly_controller_manager.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "tests/game/game_test.h"

namespace orvale {

/// Stands in for all of the in-game scene that anomalies touch, and remembers what they did to it.
struct FakeMonitor : Component, IInGameUIHandler, IAutoReportPresenter, ICameraView, ILocationEffects, IAmbienceSound {
    bool IsDisplayMode(AnomalyDisplayType type) const override { return modes.contains(type); }
    bool IsCameraInoperable() const override { return !cameraLocks.empty(); }
    void SetCameraLocked(std::string_view tag, bool isLocked) override { Set(cameraLocks, std::string(tag), isLocked); }
    void SetDisplayModeLocked(std::string_view tag, bool isLocked) override {
        Set(modeLocks, std::string(tag), isLocked);
    }
    void SetEnableClickEffectGlitching(bool enable) override { isGaugeGlitching = enable; }
    void SetClickEffectColor(Color) override {}
    void ResetClickEffectColor() override {}
    void SetView(bool) override {}
    void SetDisplayModeForce(AnomalyDisplayType type, bool isActive) override { Set(modes, type, isActive); }
    void CameraChangeForce(int index) override {
        location = index;
        Owner()->transform.position = {100 * index, 0, -10};
    }

    void StartAutoReportGauge(Vector2 point, int) override { gaugePoint = point; }
    Task<> ShowAutoReportOutcome(bool) override { return {}; }
    void EndAutoReportGauge() override {}

    int LocationIndex() const override { return location; }
    void SetActiveLocation(int index, bool isActive) override { Set(activated, index, isActive); }
    void SetSituation(const AnomalyLocationData& at, CameraSituation situation) override {
        situations[at.index] = situation;
    }
    void DeleteSituation(const AnomalyLocationData& at, bool) override { situations.erase(at.index); }
    void UpdateEffect(int index, std::type_index, std::shared_ptr<PEVolume> volume) override {
        effects[index] = volume;
    }
    void SetMuteBgm(bool isMute) override { isBgmMuted = isMute; }
    void SetMuteSe(bool) override {}

    template <class T>
    static void Set(std::set<T>& members, T value, bool isMember) {
        members.erase(value);
        if (isMember) members.insert(value);
    }

    int location = 1;
    std::set<AnomalyDisplayType> modes;
    std::set<std::string> cameraLocks, modeLocks;
    std::set<int> activated;
    std::map<int, CameraSituation> situations;
    std::map<int, std::shared_ptr<PEVolume>> effects;
    Vector2 gaugePoint{0};
    bool isGaugeGlitching = false;
    bool isBgmMuted = false;

    ORVALE_FIELDS(FakeMonitor, Component)
};

/// A shift on the fixture site, without its scene entry or its HUD. The camera starts in room 1.
class ShiftTest : public GameTest {
protected:
    ShiftTest();

    void Begin(int level = 0);
    void End();

    /// Selects the anomaly and lets a frame pass.
    void Select(int anomalyId);
    void Look(int location);

    /// Has the anomaly occur behind the player's back, then turns to it.
    void Meet(int anomalyId);

    /// A whole report, at a point of the room on screen.
    bool Report(Vector2 point);

    Ref<BaseAnomalyController> Controller(int anomalyId) const { return controllers->GetAnomalyController(anomalyId); }
    bool Shows(int anomalyId, std::string_view child = "Touch") const;

    static constexpr uint32_t ReportMask = 1 << 2;

    /// Whether the scheduler is updated too; otherwise only what a test selects occurs.
    bool isScheduling = false;
    std::vector<int> watchedEvents;
    std::string reportedBefore;

    Ref<FakeMonitor> monitor;
    Ref<AnomalyManager> registry;
    Ref<AnomalySelector> selector;
    Ref<AnomalyControllerManager> controllers;
    Ref<NotPossibleAnomalyControllerManager> decoys;

private:
    ScopedSubscription _update;
};

}  // namespace orvale
