#pragma once

#include "game/coop/hud/multi_ui_controller.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "tests/game/ingame/site_test.h"

namespace orvale {

/// The shipped co-op HUD over the farmhouse's cameras, hearing the partner through a player sync that nobody connects:
/// a test plays the partner by raising the sync's events.
class CoopHudTest : public SiteTest {
protected:
    /// `withSite` loads the rooms too, for a picture.
    explicit CoopHudTest(bool withSite = false, AnomalyDisplayType assigned = AnomalyDisplayType::Infrared,
                         LanguageType language = LanguageType::En);

    bool Shows(std::string_view path) const { return Find(path)->IsActiveInHierarchy(); }
    Ref<SceneObject> Find(std::string_view path) const;
    Ref<PartnerLocationData> Entry(int camera) const;

    /// The screen point at the middle of an object.
    Vector2 ScreenCentre(std::string_view path) const;

    void PeerAt(int camera) { sync->OnPeerLocationChanged.Raise(camera); }
    void PeerPresses(uint8_t state, float progress, Vector2 world, int camera) const {
        MultiReportStatePacket packet;
        packet.State = state;
        packet.Progress = progress;
        packet.WorldX = world.x;
        packet.WorldY = world.y;
        packet.LocationIndex = camera;
        sync->OnPeerReportStateReceived.Raise(packet);
    }

    /// Where the partner's camera 2, say, shows a point of its room.
    Vector2 WorldPointOfCamera(int camera, Vector2 fromCentre) const { return Vector2(100.f * camera, 0) + fromCentre; }

    /// Before the HUD goes.
    void StopUpdating() { _update = {}; }

    Ref<InGameUIManager> ui;
    Ref<MultiUIController> coop;
    std::shared_ptr<MultiPlayerSync> sync;

private:
    ScopedSubscription _update;
};

}  // namespace orvale
