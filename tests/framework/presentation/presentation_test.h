/*
 * Sets up the scene that presentation tests start from. The components are registered first,
 * because the canvas is then spawned from JSON that names them. The settings and two text tables
 * are only written as content here; a test that needs texts must await
 * `Localization().SetupAsync()` itself, as the text controller tests do in their constructor.
 */
#pragma once

#include "framework/presentation/components.h"
#include "framework/presentation/localization/localization_manager.h"
#include "tests/support/engine_test.h"

namespace orvale {

/// An `EngineTest` with the presentation components, a canvas, and a small table of texts that has not been loaded yet.
class PresentationTest : public EngineTest {
protected:
    PresentationTest() {
        RegisterPresentationComponents();
        WriteContent("Assets/Settings/ProjectSettings.asset", R"({
            "localizationMasterAddress": "Texts/",
            "languageFontSettings": [{"language": "Ja", "fontAsset": {"language": "ja"}},
                                     {"language": "ZhHans", "fontAsset": {"language": "zh-Hans"}}]})");
        WriteContent("Texts/a.json", R"({"Datas": [
            {"Id": 1, "Ja": "夜", "En": "Night", "ZhHans": "夜晚"},
            {"Id": 2, "Ja": "%_name_%：%_count_%", "En": "%_name_% saw %_count_%"}]})");
        // Text 3 is present but empty in Ja, and text 4 is a reference to text 1.
        WriteContent("Texts/b.json", R"({"Datas": [{"Id": 3, "Ja": ""}, {"Id": 4, "Ja": "<1>"}]})");
        canvas = Spawn(R"({"components": {"Canvas": {}}})");
    }

    static LocalizationManager& Localization() { return LocalizationManager::Instance(); }

    static constexpr Vector2 Middle{960, 540};
    static constexpr Vector2 Corner{5, 5};

    Ref<SceneObject> canvas;
};

}  // namespace orvale
