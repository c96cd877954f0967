/*
 * Puts the shipped co-op HUD on screen for a test, with its two controllers driven from the
 * frame's Update phase. The constructor brings up the site's cameras, spawns the HUD, readies both
 * controllers and only then starts the updates. Partner activity comes in through a player sync
 * that the test owns and hands to the co-op controller.
 */
#include "tests/game/coop/coop_hud_test.h"

#include "engine/time/phase.h"
#include "engine/time/time.h"
#include "framework/core/input/key_event_manager.h"
#include "framework/presentation/localization/localization_manager.h"

namespace orvale {

CoopHudTest::CoopHudTest(bool withSite, AnomalyDisplayType assigned, LanguageType language) {
    if (withSite) {
        Enter();
    } else {
        Watch();
    }
    LocalizationManager::Instance().SetLanguage(language);
    Look(1);
    KeyEventManager::Instance()->Setup();
    // Where the co-op scene puts it: on the camera rig's screen.
    const auto hud =
        Spawn(R"({"mould": "Assets/Mould/InGame/CoopHud.mould"})", view->Owner()->Parent()->Find("Screen"));
    Spawn(R"({"mould": "Assets/Mould/Kit/Notices.mould"})");
    ui = hud->GetComponent<InGameUIManager>();
    coop = hud->GetComponent<MultiUIController>();
    Await(ui->SetupAsync(0, view, FindComponent<CameraShake>()));
    FindComponent<PowerController>()->Setup(3);
    ui->SetAssignedDisplayType(assigned);
    Await(coop->InitializeAsync(0));
    sync = std::make_shared<MultiPlayerSync>();
    coop->Setup(sync, view);
    TimeManager::Instance().Start(ShiftClock);
    // Subscribed last, so that no frame updates a controller before its setup is complete. The
    // callback captures `this` and lives as long as `_update` holds it.
    _update = OnPhase(Phase::Update).Subscribe([this] {
        ui->UpdateAsync(Time::DeltaTime()).Forget();
        coop->UpdateAsync(Time::DeltaTime()).Forget();
    });
    Step();
}

Ref<SceneObject> CoopHudTest::Find(std::string_view path) const {
    const auto found = coop->Owner()->Find(path);
    // Naming the missing path here spares callers such as Entry and ScreenCentre from
    // dereferencing null.
    if (!found) throw std::runtime_error(fmt::format("The HUD has no {}", path));
    return found;
}

Ref<PartnerLocationData> CoopHudTest::Entry(int camera) const {
    return Find(fmt::format("View/Partners/Cam{}", camera))->GetComponent<PartnerLocationData>();
}

Vector2 CoopHudTest::ScreenCentre(std::string_view path) const {
    return RectTransform::Of(Find(path))->ScreenRect().Center();
}

}  // namespace orvale
