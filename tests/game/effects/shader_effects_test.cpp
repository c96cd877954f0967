/*
 * Runs the effect controllers on an image and a sprite and checks the values they hand to the
 * shaders over time. Each test adds one controller, triggers or configures it, and advances the
 * clock to chosen moments before, during or after the effect. Results are read from the material,
 * from the sprite's property block or from the controller itself. Several tests also check that an
 * effect gives back what it borrowed, such as settings, scale or the material.
 */
#include "game/effects/crt/simple_crt_controller.h"
#include "game/effects/crt/simple_crt_glitch_overlay_controller.h"
#include "game/effects/dissolve/sprite_reveal_controller.h"
#include "game/effects/glitch/image_glitch_controller.h"
#include "game/effects/glitch/sprite_glitch_controller.h"
#include "game/effects/mosaic/mosaic_controller.h"
#include "game/effects/scribble/sprite_scribble_controller.h"
#include "game/effects/thermography/thermo_overlay_controller.h"
#include "tests/game/game_test.h"

namespace orvale {
namespace {

class ShaderEffectsTest : public GameTest {
protected:
    Ref<Image> image = Spawn(R"({"components": {"Image": {}}})")->GetComponent<Image>();
    Ref<SpriteRenderer> sprite = Spawn(R"({"components": {"SpriteRenderer": {}}})")->GetComponent<SpriteRenderer>();
};

TEST_F(ShaderEffectsTest, APoweredOffMonitorGoesDarkAndComesBack) {
    // The whole effect plays within a second: brightness is 0 at 0.6 seconds and back at 1 by 1.0
    // seconds, with the distortion at 0.02.
    image->Owner()->AddComponent<SimpleCRTController>()->PowerOffEffect();
    RunFor(0.6f);
    EXPECT_EQ(image->material->GetFloat("_Brightness"), 0);
    RunFor(0.4f);
    EXPECT_EQ(image->material->GetFloat("_Brightness"), 1);
    EXPECT_EQ(image->material->GetFloat("_DistortionAmount"), 0.02f);
}

TEST_F(ShaderEffectsTest, BurstsReturnToRest) {
    const auto overlay = image->Owner()->AddComponent<SimpleCRTGlitchOverlayController>();
    // Both bursts last one second, so 0.7 seconds falls inside them and 1.4 seconds after them.
    // Then both intensities have to be back at exactly 0.1.
    overlay->TriggerGlitch(1, 1);
    overlay->TriggerStaticNoise(1, 0.9f);
    RunFor(0.7f);
    EXPECT_NE(overlay->glitchIntensity, 0.1f);
    EXPECT_FLOAT_EQ(image->material->GetFloat("_NoiseIntensity"), 0.9f);
    RunFor(0.7f);
    EXPECT_EQ(overlay->glitchIntensity, 0.1f);
    EXPECT_EQ(overlay->staticNoiseIntensity, 0.1f);
}

TEST_F(ShaderEffectsTest, AReenabledImageGlitchWaitsAWholeInterval) {
    const auto glitch = image->Owner()->AddComponent<ImageGlitchController>();
    RunFor(2.2f);
    EXPECT_EQ(image->material->GetFloat("_IsGlitching"), 1);
    glitch->isEnableGlitching = false;
    // The five seconds spent disabled must not count towards the next glitch. After enabling,
    // nothing shows at 1.8 seconds and the glitch is there at 2.2, so the wait starts afresh.
    RunFor(5);
    glitch->isEnableGlitching = true;
    RunFor(1.8f);
    EXPECT_EQ(image->material->GetFloat("_GlitchStrength"), 0);
    RunFor(0.4f);
    EXPECT_EQ(image->material->GetFloat("_GlitchStrength"), 20);
}

TEST_F(ShaderEffectsTest, ASpriteGlitchGlowsInThermographyOnACopyOfItsMaterial) {
    // Keeps a handle to the assigned material. The controller has to write its brightness to a
    // copy, so the sprite reads 8 while this one still reads 1, and other users of the material
    // are untouched.
    const auto shared = sprite->material = MakeAsset<Material>(Shader::Find("Sprites/SpriteGlitchEffect"));
    sprite->Owner()->AddComponent<SpriteGlitchController>()->brightness = 8;
    sprite->GetComponent<IThermographySprite>()->SetThermographyMode(true);
    EXPECT_EQ(sprite->material->GetFloat("_Brightness"), 8);
    EXPECT_EQ(shared->GetFloat("_Brightness"), 1);
}

TEST_F(ShaderEffectsTest, ARemovedScribbleGivesTheMaterialBack) {
    const auto original = sprite->material = MakeAsset<Material>(Shader::Find("Sprites/Default"));
    const auto scribble = sprite->Owner()->AddComponent<SpriteScribbleController>();
    // The controller needs a frame to put its own material on the sprite, and another one after
    // DestroyComponent to give the original back.
    Step();
    EXPECT_EQ(sprite->material->GetFloat("_LineThickness"), 10);
    scribble->DestroyComponent();
    Step();
    EXPECT_EQ(sprite->material, original);
}

TEST_F(ShaderEffectsTest, ARevealTakesItsTime) {
    const auto reveal = sprite->Owner()->AddComponent<SpriteRevealController>();
    // The argument is the duration in seconds, so one second in, progress is near 0.5. The
    // tolerance covers the length of a frame, and at 2.2 seconds progress must be exactly 1.
    reveal->StartRoutine(reveal->RevealCoroutine(2));
    RunFor(1);
    EXPECT_NEAR(sprite->material->GetFloat("_Progress"), 0.5f, 0.04f);
    RunFor(1.2f);
    EXPECT_EQ(reveal->RevealProgress(), 1);
}

TEST_F(ShaderEffectsTest, ResidualHeatCoolsAndFadesAndBreathPuffs) {
    const auto overlay = sprite->Owner()->AddComponent<ThermoOverlayController>();
    overlay->ApplyPreset(ThermoOverlayMode::ResidualHeat);
    overlay->TriggerResidualHeat();
    // At 4.25 seconds the heat is still fading, with the intensity about halfway down at 0.5. One
    // second later the effect must have ended by itself.
    RunFor(4.25f);
    EXPECT_NEAR(sprite->properties.GetFloat("_HeatBase"), 0.22f, 0.02f);
    EXPECT_NEAR(sprite->properties.GetFloat("_Intensity"), 0.5f, 0.04f);
    RunFor(1);
    EXPECT_FALSE(overlay->IsResidualHeatActive());

    overlay->ApplyPreset(ThermoOverlayMode::Breath);
    RunFor(3.4f);
    // Breath shows through the alpha of the sprite's colour: still nothing at 3.4 seconds, then a
    // puff of about 0.65 at 3.9.
    EXPECT_EQ(sprite->color.a, 0);
    RunFor(0.5f);
    EXPECT_NEAR(sprite->color.a, 0.65f, 0.1f);
}

TEST_F(ShaderEffectsTest, PulsingHeatKeepsToItsRangeAndAPresetRestoresTheScale) {
    using enum ThermoOverlayMode;
    const auto overlay = sprite->Owner()->AddComponent<ThermoOverlayController>();
    for (const auto& [mode, least, most] : {std::tuple(ThroughWall, 0.55f, 0.85f), {ColdSpot, 0.65f, 0.95f}}) {
        overlay->ApplyPreset(mode);
        std::vector<float> seen;
        // Eighty frames of 0.1 seconds cover 8 seconds, long enough for the pulse to come within
        // 0.01 of both ends of its range.
        for (int frame = 0; frame < 80; ++frame) {
            Step(1, 0.1f);
            seen.push_back(sprite->properties.GetFloat("_Intensity"));
        }
        EXPECT_NEAR(std::ranges::min(seen), least, 0.01f);
        EXPECT_NEAR(std::ranges::max(seen), most, 0.01f);
    }
    // The presets above leave the object scaled, so applying Human has to reset the scale and not
    // just the heat values.
    EXPECT_NE(sprite->Owner()->transform.scale, Vector3(1));
    overlay->ApplyPreset(Human);
    EXPECT_EQ(sprite->Owner()->transform.scale, Vector3(1));
}

TEST_F(ShaderEffectsTest, AMosaicsRandomGlitchGivesItsSettingsBack) {
    const auto mosaic = sprite->Owner()->AddComponent<MosaicController>();
    mosaic->ApplyPreset(MosaicController::PresetType::Artistic);
    mosaic->RandomGlitch(1, 5);
    // Waits for the keyword instead of a fixed time, then catches the glitch with its jitter at
    // 0.01. After 0.3 seconds the Artistic values must be back: colour grading alone and a jitter
    // of 0.002.
    ASSERT_TRUE(RunUntil([&] { return sprite->material->IsKeywordEnabled("_USE_SIZE_ANIMATION"); }));
    EXPECT_EQ(sprite->properties.GetFloat("_JitterIntensity"), 0.01f);
    RunFor(0.3f);
    EXPECT_THAT(sprite->material->EnabledKeywords(), testing::ElementsAre("_COLOR_GRADING"));
    EXPECT_EQ(sprite->properties.GetFloat("_JitterIntensity"), 0.002f);
}

TEST_F(ShaderEffectsTest, AMosaicThatIsSwitchedOffStaysOffAndStill) {
    const auto mosaic = sprite->Owner()->AddComponent<MosaicController>();
    EXPECT_TRUE(sprite->material->IsKeywordEnabled("_USE_POSITION_JITTER"));
    mosaic->DisableAllAnimations();
    EXPECT_TRUE(sprite->material->EnabledKeywords().empty());

    // Fades the strength from 1 to 0.5 over one second, so halfway it is 1 - 0.5 * 0.5 = 0.75.
    mosaic->SetMosaicStrength(0.5f, 1);
    RunFor(0.5f);
    EXPECT_NEAR(sprite->properties.GetFloat("_Strength"), 0.75f, 0.04f);
    // Called in the middle of the fade. If the fade kept running, it would write a strength above
    // 0 again during the next second.
    mosaic->Disable();
    RunFor(1);
    EXPECT_EQ(sprite->properties.GetFloat("_Strength"), 0);
}

}  // namespace
}  // namespace orvale
