/*
 * Builds a playable shift from real managers and a fake monitor, then keeps it running frame by
 * frame. Begin() does this in a fixed order: singletons, context, clock, tables, scene,
 * controllers, and last the clock's start and the update. The other helpers change one thing and
 * let a frame pass, so that controllers have reacted when a test looks.
 */
#include "tests/game/anomaly/shift_test.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/scene_loading.h"
#include "engine/time/phase.h"
#include "framework/core/input/click_event_manager.h"
#include "framework/media/audio/audio_manager.h"
#include "game/common/master_manager.h"
#include "game/effects/video/video_quad_render_manager.h"

namespace orvale {

// An inert background, registered by name so that fixture content can use it.
struct FakeBackground : Component, IBackground {
    void Setup(float) override {}
    void UpdateBrightness(float, bool) override {}

    ORVALE_FIELDS(FakeBackground, Component)
};

ShiftTest::ShiftTest() {
    ComponentRegistry::Add<FakeBackground, FakeMonitor>();
    MountFixtures("play/fixtures/site");
    MountFixtures("game/anomaly/fixtures");
}

void ShiftTest::Begin(int level) {
    monitor = Spawn(R"({"name": "Camera", "tag": "MainCamera",
        "components": {"Camera": {}, "CameraShake": {}, "FakeMonitor": {}}})")
                  ->GetComponent<FakeMonitor>();
    monitor->CameraChangeForce(1);
    Spawn(R"({"name": "Shift", "components": {
        "AnomalyManager": {}, "AnomalySelector": {}, "VideoQuadRenderManager": {}, "ClickEventManager": {}}})");
    registry = AnomalyManager::Instance();
    selector = AnomalySelector::Instance();
    // Assigns the whole context, so handlers not named here go back to their defaults.
    InGameContext::Instance() = {.AnomalyReporter = registry, .UIHandler = monitor, .AnomalySelector = selector};
    ClickEventManager::Instance()->Setup();
    ClickEventManager::Instance()->SetHoldTime(1);
    VideoQuadRenderManager::Instance()->SetupAsync(4).Forget();
    Await(AudioManager::Instance()->Setup());

    TimeManager::Instance().Setup();
    Await(TimeManager::Instance().PreparationAsync(ShiftClock, 5, 600'000));
    const InGameSceneData shift{.groupId = 100001, .difficultylevel = level};
    registry->Setup(shift, watchedEvents);
    Await(MasterManager::Instance().LoadMasters());
    InGameMasterManager::Instance().Setup(shift);
    Await(InGameMasterManager::Instance().LoadMasters());
    // Draws from the tables, so it follows their loading.
    selector->Setup(watchedEvents, reportedBefore);

    Await(LoadScene("Assets/AddressableAssets/Scenes/Stage100001.tableau", LoadSceneMode::Additive));
    // Both managers come with the scene just loaded; their instances can be fetched only now.
    controllers = AnomalyControllerManager::Instance();
    decoys = NotPossibleAnomalyControllerManager::Instance();
    Await(controllers->SetupAsync(monitor, monitor, "Stage100001", 0));
    Await(decoys->SetupAsync(monitor, 0));

    // Started last, so loading takes nothing from the shift's time.
    TimeManager::Instance().Start(ShiftClock);
    _update = OnPhase(Phase::Update).Subscribe([this] {
        // The selector goes first, so that controllers see a new selection in the same frame.
        if (isScheduling) selector->UpdateAsync(0).Forget();
        controllers->UpdateAsync(0).Forget();
        decoys->UpdateAsync(0).Forget();
    });
}

void ShiftTest::End() {
    // Stops the updates before the controllers are disposed of. Time itself goes on, which lets
    // tests look for effects that outlive the shift.
    _update = {};
    controllers->Dispose();
    decoys->Dispose();
    InGameContext::Instance().ClearHandlers();
}

void ShiftTest::Select(int anomalyId) {
    selector->ForceSelectAnomaly(anomalyId, false);
    Step();
}

void ShiftTest::Look(int location) {
    monitor->CameraChangeForce(location);
    Step();
}

void ShiftTest::Meet(int anomalyId) {
    // Fixture anomalies met this way belong to other rooms, so with the camera on 4 the anomaly
    // can occur in the frame of Select().
    Look(4);
    Select(anomalyId);
    Look(Controller(anomalyId)->LocationData().index);
}

bool ShiftTest::Report(Vector2 point) {
    // Rooms lie 100 units apart: {3, 2} on camera 2 is (203, 2).
    const Vector2 room(100 * monitor->location, 0);
    const bool isSuccess = registry->ReportStart(room + point, 0.5f, monitor->location, ReportMask);
    // Also called after a refused start, with false, and the frame lets the controllers react to
    // the outcome.
    registry->ReportEnd(isSuccess);
    Step();
    return isSuccess;
}

bool ShiftTest::Shows(int anomalyId, std::string_view child) const {
    // Asks for the whole hierarchy, so a child counts as hidden when a parent is.
    return Controller(anomalyId)->Owner()->Find(child)->IsActiveInHierarchy();
}

}  // namespace orvale
