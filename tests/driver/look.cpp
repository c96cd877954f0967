/*
 * Describes the screen as JSON, from the live objects of the engine and the game. Look adds the
 * scene, the popups, the texts and buttons, the debug panel and, during play, the anomalies.
 * Positions are converted to fractions of the picture from its top left, the units that the
 * pointer commands take, so a button's x and y can be used to press it. The panel must follow the
 * UI, since it appends to arrays that the UI step creates anew.
 */
#include "tests/driver/look.h"

#include <nlohmann/json.hpp>

#include "engine/panel/debug_panel.h"
#include "engine/scene/collider_2d.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer/inspection.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/state/game_manager.h"
#include "framework/media/camera/camera_manager.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/common/records/anomaly_object.h"
#include "game/ingame/view/camera_view_controller.h"
#include "tests/driver/picture_point.h"

namespace orvale {
namespace {

using Json = nlohmann::ordered_json;

/// Four decimals are finer than a pixel, and easier to read than a float's own.
double Tidy(float fraction) {
    // The result is a double, because a float rounded to 0.1235 would show its longer tail again
    // once the JSON holds it as a double.
    return std::round(fraction * 1e4) / 1e4;
}

/// `[x, y, width, height]`, from the top left.
Json Describe(const Rect& rect) {
    // The engine's y grows upwards, so the top edge is the rect's largest y. On a 1280 by 720
    // screen, x 320, y 180, width 640 and height 360 have their top at 540, which becomes 1 -
    // 0.75, and give [0.25, 0.25, 0.5, 0.5].
    const Vector2 corner = ToPicture({rect.x, rect.Max().y});
    const Vector2 size = rect.Size() / Screen::Size();
    return {Tidy(corner.x), Tidy(corner.y), Tidy(size.x), Tidy(size.y)};
}

void AddPopups(Json& reply) {
    // Stays an empty array without a popup manager, so that readers can count on the key.
    reply["popups"] = Json::array();
    if (const auto popups = PopupManager::Instance()) {
        for (const auto& showing : popups->Stack()) reply["popups"].push_back(showing->key);
    }
}

void AddUi(Json& reply) {
    const UiInspection ui = InspectUi();

    reply["texts"] = Json::array();
    for (const auto& text : ui.texts) {
        reply["texts"].push_back({{"text", text.text},
                                  {"rect", Describe(text.rect)},
                                  {"overflows", text.overflows},
                                  {"missingGlyphs", text.missingGlyphs}});
    }

    reply["buttons"] = Json::array();
    for (const auto& control : ui.controls) {
        const Vector2 point = ToPicture(control.point);
        reply["buttons"].push_back({{"name", control.name},
                                    {"text", control.text},
                                    {"x", Tidy(point.x)},
                                    {"y", Tidy(point.y)},
                                    {"enabled", control.isEnabled}});
    }
}

/// The developers' panel lies over everything else, so what it shows comes last.
void AddPanel(Json& reply) {
    const DebugPanel* panel = FindService<DebugPanel>();
    if (!panel || !panel->IsOpen()) return;
    for (const DebugPanel::ShownItem& item : panel->ShownItems()) {
        reply["texts"].push_back({{"text", item.text},
                                  {"rect", Describe(item.rect)},
                                  {"overflows", false},
                                  {"missingGlyphs", item.missingGlyphs}});
        if (!item.isControl) continue;
        const Vector2 point = ToPicture(item.rect.Center());
        reply["buttons"].push_back({{"name", "DebugPanel"},
                                    {"text", item.text},
                                    {"x", Tidy(point.x)},
                                    {"y", Tidy(point.y)},
                                    {"enabled", item.isEnabled}});
    }
}

/// Only one on the camera shown has a place in the picture.
Json Describe(const AnomalyData& anomaly, int shownCamera) {
    Json entry = {{"id", anomaly.anomalyId},
                  {"camera", anomaly.locationData.index},
                  {"display", EnumName(anomaly.anomalyStageData.anomalyDisplayType)}};
    // Without a place the entry has no x and y at all, which readers must allow for.
    if (anomaly.locationData.index != shownCamera || !anomaly.anomalyObject) return entry;

    const Ref<Collider2D> target = anomaly.anomalyObject->Collider();
    // The fourth component of 1 makes the matrix apply the owner's position to the offset, not
    // only its rotation and scale.
    const Vector3 place = target->Owner()->WorldMatrix() * Vector4(target->offset, 0, 1);
    const Vector2 point = ToPicture(Camera::Main()->WorldToScreenPoint(place));
    entry["x"] = Tidy(point.x);
    entry["y"] = Tidy(point.y);
    return entry;
}

void AddShift(Json& reply) {
    // Outside play the registry is not asked for, and the reply has neither camera nor anomalies.
    const Ref<AnomalyManager> registry = GameManager::Instance().IsPlay ? AnomalyManager::Instance() : nullptr;
    if (!registry) return;

    const int camera = CameraManager::Instance()->GetCameraComponent<CameraViewController>("Main")->LocationIndex();
    reply["camera"] = camera;
    reply["anomalies"] = Json::array();
    for (const AnomalyData& anomaly : registry->AnomalyDataList()) {
        reply["anomalies"].push_back(Describe(anomaly, camera));
    }
}

}  // namespace

void Look(Json& reply) {
    reply["scene"] = World::Instance().MainScene()->name;
    AddPopups(reply);
    AddUi(reply);
    AddPanel(reply);
    AddShift(reply);
}

}  // namespace orvale
