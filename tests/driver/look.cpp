#include "tests/driver/look.h"

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "framework/core/popups/popup_manager.h"
#include "tests/driver/picture_point.h"

namespace orvale {
namespace {

using Json = nlohmann::ordered_json;

/// Four decimals are finer than a pixel, and easier to read than a float's own.
double Tidy(float fraction) {
    return std::round(fraction * 1e4) / 1e4;
}

/// `[x, y, width, height]`, from the top left.
Json Describe(const Rect& rect) {
    const Vector2 corner = ToPicture({rect.x, rect.Max().y});
    const Vector2 size = rect.Size() / Screen::Size();
    return {Tidy(corner.x), Tidy(corner.y), Tidy(size.x), Tidy(size.y)};
}

void AddPopups(Json& reply) {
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

}  // namespace

void Look(Json& reply) {
    reply["scene"] = World::Instance().MainScene()->name;
    AddPopups(reply);
    AddUi(reply);
}

}  // namespace orvale
