/*
 * Builds the world the site tests run in. Watch restarts the engine, spawns the rig and a bare
 * HUD, loads the masters and sets the managers up in the order they depend on each other; Enter
 * adds the site's scene and its anomaly controllers on top. From then on a per-frame subscription
 * updates the effects, and the controllers once there are any. Look and SetMode change the view
 * and step one frame so that the change is visible.
 */
#include "tests/game/ingame/site_test.h"

#include "app/components.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_loading.h"
#include "engine/time/phase.h"
#include "framework/core/input/click_event_manager.h"
#include "framework/core/state/game_manager.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/common/master_manager.h"

namespace orvale {

void SiteTest::Watch(int64_t groupId, int64_t level, std::string_view reportedBefore) {
    // The old subscription and controllers go before the restart, so that no callback runs on
    // objects of the previous run.
    _update = {};
    controllers = nullptr;
    Restart();
    RegisterComponents();
    ComponentRegistry::Add<BareHud>();

    Spawn(R"({"mould": "Assets/Mould/InGame/CameraRig.mould"})");
    hud = Spawn(R"({"components": {
        "BareHud": {}, "DisplayModeController": {"onImageObject": "ModeLamp"}, "AnomalyManager": {}, "AnomalySelector": {}
    }, "children": [{"name": "ModeLamp"}]})")
              ->GetComponent<BareHud>();
    view = FindComponent<CameraViewController>();
    modes = hud->GetComponent<DisplayModeController>();
    effects = InGameEffectManager::Instance();
    registry = AnomalyManager::Instance();
    // Anomaly code finds its partners through this context, so it is filled before any set-up that
    // may use it.
    InGameContext::Instance() = {
        .AnomalyReporter = registry, .UIHandler = hud, .AnomalySelector = AnomalySelector::Instance()};

    ClickEventManager::Instance()->Setup();
    Await(AudioManager::Instance()->Setup());
    Await(LocalizationManager::Instance().SetupAsync(LanguageType::En));
    TimeManager::Instance().Setup();
    // The clock is prepared but not started.
    Await(TimeManager::Instance().PreparationAsync(ShiftClock, 5, 600'000));
    Await(MasterManager::Instance().LoadMasters());

    // Only level 10 makes a shared shift: 0 and 1 give Solo.
    const InGameSceneData shift{.mode = level == CoopLevel ? InGameMode::Multi : InGameMode::Solo,
                                .groupId = groupId,
                                .difficultylevel = level};
    registry->Setup(shift, {});
    InGameMasterManager::Instance().Setup(shift);
    Await(InGameMasterManager::Instance().LoadMasters());
    AnomalySelector::Instance()->Setup({}, reportedBefore);

    view->Setup(1);
    modes->Setup(view->CameraLocationMaster(), view->MaxLocationIndex());
    Await(effects->SetupAsync(0));
    GameManager::Instance().IsPlay = true;
    _update = OnPhase(Phase::Update).Subscribe([this] {
        // The member is read afresh each frame, so controllers set later by Enter are picked up
        // without a new subscription.
        if (controllers) controllers->UpdateAsync(0).Forget();
        effects->UpdateAsync(0).Forget();
    });
    Step();
}

void SiteTest::Enter(int64_t groupId, int64_t level, std::string_view reportedBefore) {
    Watch(groupId, level, reportedBefore);
    const std::string stageName = InGameMasterManager::Instance().StageName();
    // Loaded additively, so that the rig and the HUD from Watch stay.
    Await(LoadScene(fmt::format("Assets/AddressableAssets/Scenes/{}.tableau", stageName), LoadSceneMode::Additive));
    Await(AnomalyControllerManager::Instance()->SetupAsync(nullptr, view, stageName, 0));
    // Assigned only after the set-up has finished; until then the frame loop leaves the
    // controllers alone.
    controllers = AnomalyControllerManager::Instance();
    Step();
}

std::vector<int64_t> SiteTest::Sites() {
    // Loads the masters itself, so it can be called before Watch.
    Await(MasterManager::Instance().LoadMasters());
    std::vector<int64_t> groups;
    for (const StageListEntry& site : MasterManager::Instance().StageListMaster().GetUniqueGroupEntries()) {
        groups.push_back(site.GroupId);
    }
    // Guards callers that loop over the sites: an empty list would let them pass without checking
    // anything.
    EXPECT_THAT(groups, testing::Contains(Farmhouse));
    return groups;
}

void SiteTest::Look(int location) {
    view->SetLocation(location);
    Step();
}

void SiteTest::SetMode(AnomalyDisplayType mode) {
    // Both special modes are forced, one on at most, so the result does not depend on the mode
    // before.
    for (const auto special : {AnomalyDisplayType::Infrared, AnomalyDisplayType::Thermography}) {
        modes->ChangeForce(view->MaxLocationIndex(), special, special == mode);
    }
    Step();
}

}  // namespace orvale
