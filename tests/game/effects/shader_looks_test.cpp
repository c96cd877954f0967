/*
 * Draws a room picture with the game's shaders and judges the result, either against stored
 * reference pictures or by requiring every listed property to change the image. The fixture puts
 * one image on a canvas and owns the test screen that captures it. Tests that draw whole sheets of
 * components or texts switch that image off first. The property test gives the image a new
 * material for each call, so values from one shader never reach the next.
 */
#include "engine/assets/catalogue.h"
#include "engine/ui/graphics/image.h"
#include "game/effects/crt/simple_crt_controller.h"
#include "game/effects/text/text_controller_ex.h"
#include "tests/game/game_test.h"
#include "tests/support/render_test.h"

namespace orvale {
namespace {

/// One room that fills the screen.
class ShaderLooksTest : public GameTest {
protected:
    // The fixture folder is mounted before Spawn, which loads the room sprite from it. The ten
    // steps add up to 2.37 seconds, so shader animation is well away from its start when the first
    // picture is taken.
    ShaderLooksTest() {
        MountFixtures("game/effects/fixtures");
        image = Spawn(R"({"components": {"Canvas": {}}, "children": [
            {"components": {"Image": {"sprite": "Assets/Room.png"}}}]})")
                    ->GetComponentInChildren<Image>();
        Step(10, 0.237f);
    }

    /// Sets the properties one after another, and expects each to change the picture.
    void ExpectEachToShow(const std::string& shader, std::string_view changes, std::vector<std::string> keywords = {}) {
        // A new material starts from the shader's own defaults, even when the same shader was used
        // by the call before.
        image->material = MakeAsset<Material>(Shader::Find(shader));
        // Keywords are set before the first capture. The baseline therefore already shows the
        // chosen variant, and switching to it is not counted as the effect of the first property.
        for (const std::string& keyword : keywords) image->material->SetKeyword(keyword, true);

        Picture before = screen.Capture({320, 180});
        const auto block = DataNode::Parse(changes, "changes", Catalogue::Instance().Links()).As<PropertyBlock>();
        for (const auto& [name, value] : block.Properties()) {
            // Values pile up on the material, so each property is judged on top of those set
            // before it. One that repeats the current value would change nothing and fail.
            image->material->Set(name, value);
            const Picture after = screen.Capture({320, 180});
            // exchange returns the previous picture and keeps the new one for the next round. The
            // limit is a hundredth of 1/255, so even a faint change across the picture is enough.
            EXPECT_GT(Difference(std::exchange(before, after), after), 0.01f / 255) << shader << ' ' << name;
        }
    }

    // As a member it is built before the constructor body runs, so the screen exists by the time
    // the canvas is spawned.
    TestScreen screen;
    Ref<Image> image;
};

TEST_F(ShaderLooksTest, TheMonitorShowsEachModeAtOnce) {
    using enum SimpleCRTController::DisplayMode;
    const auto monitor = image->Owner()->AddComponent<SimpleCRTController>();
    for (const auto& [mode, name] : {std::pair(Normal, "crt"), {NightVision, "crt_infrared"}, {Thermo, "crt_thermo"}}) {
        // No Step follows: the mode has to reach the material, and the picture, within the call
        // itself. The material holds the enum's number as a float.
        monitor->SetDisplayMode(mode);
        EXPECT_EQ(image->material->GetFloat("_DisplayMode"), static_cast<float>(mode)) << name;
        EXPECT_TRUE(LooksLike(screen.Capture(), name));
    }
}

TEST_F(ShaderLooksTest, EveryComponentDrawsItsEffect) {
    // The image fills the screen, so it is switched off to leave the sheet alone in the picture.
    image->SetEnabled(false);
    Spawn(R"({"mould": "Assets/ContactSheet.mould"})");
    Step(3);
    EXPECT_TRUE(LooksLike(screen.Capture({640, 360}), "effects"));
}

TEST_F(ShaderLooksTest, EveryTextEffectAndTheFilmQuadShow) {
    image->SetEnabled(false);
    const auto sheet = Spawn(R"({"mould": "Assets/TextSheet.mould"})");
    // The sheet holds one named object for each effect, each with a child called Sample that
    // carries the text. A missing name would break the chain, as nothing is checked on the way.
    const auto sample = [&](const char* name) {
        return sheet->Find(name)->Find("Sample")->GetComponent<TextController>();
    };
    // These play as tasks that are started and left to run. They are all started before the clock
    // moves, so they share the same starting moment.
    sample("Typewriter")->PlayTypewriterAsync(0.05f).Forget();
    sample("Wave")->PlayWaveInAsync(0.04f, 24).Forget();
    sample("Flash")->PlayColorFlashAsync({1, 0.2f, 0.1f, 1}, Color::White, 0.04f, 0.2f).Forget();
    sample("Bounce")->PlayBounceInAsync(0.04f).Forget();
    TextControllerEx::PlayRattlingTypewriterAsync(sample("Rattle"), 0.02f, 0, 0.02f, 10).Forget();
    // Unlike the effects above this returns no task; it lays the text out once.
    TextControllerEx::ConvertToVertical2LinesText(sample("Vertical"), 0, 8, 0);
    // 21 frames of a sixtieth of a second make 0.35 seconds, and the reference shows the effects
    // at that moment. Another frame count or length would need a new picture.
    Step(21, 1.f / 60);
    EXPECT_TRUE(LooksLike(screen.Capture({1280, 720}), "text_effects"));
}

TEST_F(ShaderLooksTest, EveryPropertyChangesThePicture) {
    ExpectEachToShow("Custom/SimpleCRT_Masked", R"({"_DistortionAmount": 0.1, "_ChromaticAberration": 0.03,
        "_Brightness": 1.3, "_Contrast": 0.8})");
    // The night values are tried with the night vision keyword on, and the thermo values below
    // with theirs, so each set is drawn by the variant that uses it.
    ExpectEachToShow("Custom/SimpleCRT_Masked", R"({"_NightContrast": 1.3, "_NightSaturation": 1, "_NightLift": 0.2,
        "_NightGain": 1.2, "_NightGamma": 1})",
                     {"_DISPLAYMODE_NIGHTVISION"});
    ExpectEachToShow("Custom/SimpleCRT_Masked", R"({"_ThermoIntensity": 1, "_ThermoContrastBoost": 2,
        "_ThermoPixelDensity": 60, "_ThermoEdgeSize": 12, "_ThermoEdgeStrength": 2, "_ThermoEdgeThreshold": 0.5,
        "_ThermoHeatCeiling": 0.2})",
                     {"_DISPLAYMODE_THERMO"});
    ExpectEachToShow("Custom/SimpleCRT_GlitchOverlay", R"({"_NoiseIntensity": 0.6, "_ScanlineIntensity": 0.8,
        "_ScanlineCount": 50, "_ScanlineSpeed": 4, "_GlitchIntensity": 1, "_GlitchSpeed": 5, "_VignetteIntensity": 1,
        "_FlickerIntensity": 0.2, "_FlickerSpeed": 3})");
    ExpectEachToShow("Sprites/SpriteGlitchEffect",
                     R"({"_IsGlitching": 1, "_GlitchStrength": 40, "_HorizontalAmount": 0.2,
        "_VerticalAmount": 1, "_Randomness": 0, "_GlitchSpeed": 3, "_NoiseIntensity": 1, "_NoiseScale": 2,
        "_BlockGlitchAmount": 1, "_WaveDistortionAmount": 1, "_Brightness": 3, "_MaskTex": "Assets/Room.png"})");
    ExpectEachToShow("UI/ImageGlitchEffect", R"({"_IsGlitching": 1})");
    ExpectEachToShow("UI/ScribbleEffect", R"({"_AnimationSpeed": 5, "_LineIntensity": 3, "_LineThickness": 5,
        "_LineDensity": 3, "_FrameRate": 1, "_ChaosLevel": 5, "_CenterRadius": 0.5, "_CenterFalloff": 0.1,
        "_RandomSeed": 7, "_LineColor": "#00FF00"})");
    ExpectEachToShow("Sprites/ScribbleEffect",
                     R"({"_ShowSprite": 1, "_ColorSampleOffset": 0.1, "_UseTextureColor": 0})");
    ExpectEachToShow("UI/HorrorImageDissolve", R"({"_Alpha": 0.5, "_NoiseScale": 5, "_EdgeWidth": 0.3,
        "_EdgeColor": "#00FF00", "_DistortionStrength": 0.5, "_Color": "#FF0000"})");
    ExpectEachToShow("Sprites/SpriteRevealByBrightness", R"({"_Progress": 0.3, "_Softness": 0.5, "_Invert": 1})");
    ExpectEachToShow("Orvale/VideoQuadRender/Unlit", R"({"_FilterAlpha": 0.78, "_Brightness": 3})");
    // Three keywords are switched on together, since this one list covers animation, colour
    // grading and the mask. The mask properties stand at its end.
    ExpectEachToShow("Custom/Mosaic",
                     R"({"_BlockSize": 40, "_Strength": 0.9, "_JitterIntensity": 0.01, "_JitterSpeed": 9,
        "_SizeAnimIntensity": 0.3, "_SizeAnimSpeed": 7, "_FlickerIntensity": 0.2, "_FlickerSpeed": 4, "_Brightness": 0.2,
        "_Contrast": 0.3, "_Saturation": -1, "_ColorReduction": 4, "_EdgeDarkness": 0.6, "_NoiseAmount": 0.3,
        "_ScanlineIntensity": 0.5, "_MaskTex": "Assets/Room.png", "_MaskFeather": 0.3})",
                     {"_ANIMMODE_VIDEO", "_COLOR_GRADING", "_USE_MASK"});

    // The glow needs an outline.
    image->sprite = Catalogue::Instance().Load<Sprite>("Assets/UI/Icons/Person.png");
    // The person sprite is assigned before this call, so the baseline already shows it and the
    // swap is not mistaken for a property's change.
    ExpectEachToShow("Sprites/ThermoOverlay", R"({"_HeatBase": 0.5, "_HeatVariation": 0.5, "_AnimSpeed": 3,
        "_NoiseScale": 12, "_ShimmerStrength": 0.05, "_EdgeGlow": 0.5, "_Intensity": 0.7, "_Chaos": 1})");
}

}  // namespace
}  // namespace orvale
