/*
 * Renders a room through the post-processing profile of the shift and judges the pictures. Some
 * tests compare a capture with a stored reference or count the post passes. Others change effect
 * fields one by one and require a visible difference, or read the shader properties that
 * Thermography writes. They all start from the profile the fixture loads and edit its effects in
 * place, so a change shows in the next capture.
 */
#include "app/components.h"
#include "engine/assets/catalogue.h"
#include "framework/presentation/post_effects/drawn_effects.h"
#include "game/effects/thermography/thermography.h"
#include "tests/support/render_test.h"

namespace orvale {
namespace {

/// A room under the shift's own profile.
class PostLooksTest : public RenderTest {
protected:
    // Components are registered and the fixture folder is mounted before Spawn, because the
    // spawned text names both component types and asset paths.
    PostLooksTest() {
        RegisterComponents();
        MountFixtures("game/effects/fixtures");
        profile = Spawn(R"({"components": {
            "Camera": {"postProcessing": true},
            "SpriteRenderer": {"sprite": {"texture": "Assets/Room.png", "pixelsPerUnit": 50}},
            "PostProcessVolume": {"profile": "Assets/Settings/InGameProfile.asset"}}})")
                      ->GetComponent<PostProcessVolume>()
                      ->profile;
        // Ten steps of 0.25 seconds bring the scene to the same moment, 2.5 seconds in, before
        // each test captures it.
        Step(10, 0.25f);
    }

    template <class T>
    T& SwitchOn() {
        // Returns the profile's own effect and not a copy, so what the caller sets is drawn. The
        // profile must contain an effect of type T, since the result of Find is dereferenced
        // unchecked.
        T& effect = *profile->Find<T>();
        effect.active = true;
        return effect;
    }

    void SwitchAllOff() {
        for (const auto& effect : profile->effects) effect->active = false;
    }

    /// Changes the fields one after another, and expects each to change the picture.
    template <class T>
    void ExpectEachToShow(std::string_view changes) {
        SwitchAllOff();
        // Taken with all effects off, so the first field is compared with the bare room and its
        // difference includes switching the effect on.
        Picture before = screen.Capture({320, 180});
        T& effect = SwitchOn<T>();
        for (const auto& [name, value] : DataNode::Parse(changes, "changes", Catalogue::Instance().Links()).Members()) {
            // The name has to be a field of T, as the lookup is dereferenced directly. The value
            // is then read straight into the effect, and earlier changes stay in place beneath it.
            const Field& field = *FindField(FieldsOf<T>(), name);
            field.type->read(value, field.locate(&effect));
            const Picture after = screen.Capture({320, 180});
            // exchange hands over the previous picture and stores the new one for the next round.
            // The limit is a tenth of 1/255, and no Step runs between captures, so the field is
            // what makes the difference.
            EXPECT_GT(Difference(std::exchange(before, after), after), 0.1f / 255) << TypeName<T>() << ' ' << name;
        }
    }

    Asset<PostProcessProfile> profile;
};

TEST_F(PostLooksTest, TheTapeAtRestIsOnePass) {
    EXPECT_TRUE(LooksLike(screen.Capture(), "vhs_rest"));
    EXPECT_EQ(screen.Stats().postPasses, 1);
}

TEST_F(PostLooksTest, TheTapeFails) {
    auto& tape = SwitchOn<post::Vhs>();
    tape.weight = 0.8f;
    tape.density = 0.6f;
    tape.squeeze = 0.1f;
    EXPECT_TRUE(LooksLike(screen.Capture(), "vhs_failing"));
}

TEST_F(PostLooksTest, InfraredIsStillOnePass) {
    profile->Find<post::Vignette>()->active = false;
    SwitchOn<post::ColorAdjustments>().saturation = -84;
    // The three colour values stay at zero and the fourth component alone carries the shift, here
    // for gamma and below for gain.
    SwitchOn<post::LiftGammaGain>().gamma = {0, 0, 0, 0.578f};
    SwitchOn<post::LiftGammaGain>().gain = {0, 0, 0, -0.18f};
    EXPECT_TRUE(LooksLike(screen.Capture(), "infrared"));
    EXPECT_EQ(screen.Stats().postPasses, 1);
}

TEST_F(PostLooksTest, ThermographyNeedsItsSwitchAndAnIntensity) {
    // Kept as the baseline: with intensity 0 the picture must equal it exactly, even though the
    // effect is still active.
    const Picture normal = screen.Capture();
    ThermographyPEVolume volume;
    volume.active = true;
    auto* thermography = profile->Find<post::Thermography>();
    ASSERT_TRUE(volume.ApplyToProfile(thermography));
    EXPECT_TRUE(LooksLike(screen.Capture(), "thermography"));

    thermography->intensity = 0;
    EXPECT_EQ(Difference(screen.Capture(), normal), 0);
    EXPECT_EQ(screen.Stats().shadersCompiled, 0);
}

TEST_F(PostLooksTest, AThermographySetIsClampedAndCanTakeTheGradientAway) {
    post::Thermography thermography;
    thermography.gradientTex = Texture::White();
    ThermographyPEVolume volume;
    volume.whiteStart = 12;
    // Each call applies the volume to the same effect and writes into a fresh block, so a property
    // left over from an earlier call cannot be mistaken for a new one.
    const auto properties = [&] {
        PropertyBlock block;
        volume.ApplyToProfile(&thermography);
        thermography.WriteProperties(block);
        return block;
    };
    // The 12 set above is clamped to 10. The volume has no gradient set yet, so the white texture
    // already on the effect survives.
    EXPECT_EQ(properties().GetFloat("_WhiteStart"), 10);
    EXPECT_EQ(properties().GetFloat("_UseGradientTex"), 1);

    // An engaged but empty value differs from an unset one: unset leaves the effect's texture
    // alone, while this takes it away.
    volume.gradientTex.emplace();
    EXPECT_EQ(properties().GetFloat("_UseGradientTex"), 0);
    EXPECT_FALSE(properties().HasProperty("_GradientTex"));
}

// A value equal to what the field already holds would change nothing and fail, so any new entry
// needs a different one.
TEST_F(PostLooksTest, EveryParameterChangesThePicture) {
    ExpectEachToShow<post::Vignette>(
        R"({"intensity": 0.5, "smoothness": 0.2, "rounded": true, "center": [0.3, 0.5], "color": "#800000"})");
    // Saturation comes last because -100 leaves a grey picture, on which a hue shift would no
    // longer show.
    ExpectEachToShow<post::ColorAdjustments>(
        R"({"colorFilter": "#FFC0C0", "postExposure": 1, "contrast": 20, "hueShift": 90, "saturation": -100})");
    ExpectEachToShow<post::LiftGammaGain>(
        R"({"lift": [1, 0.9, 1, 0], "gamma": [0, 0, 0, 0.5], "gain": [0, 0, 0, -0.5]})");
    ExpectEachToShow<post::LensDistortion>(
        R"({"intensity": -0.4, "xMultiplier": 0, "yMultiplier": 0.5, "center": [0.5, 0.2], "scale": 1.2})");
    ExpectEachToShow<post::DoubleVision>(R"({"intensity": 1, "mode": "TowardsEdges"})");
    ExpectEachToShow<post::AmbientOcclusion2D>(R"({"intensity": 1, "aoOnly": true, "luminanceThreshold": 0.1,
        "distance": 5, "blurAmount": 3, "iterations": 2, "downscaling": 4})");
    ExpectEachToShow<post::Overlay>(R"({"overlayTex": "Assets/Room.png", "tiling": 0.25, "blendMode": "Add",
        "intensity": 0.5, "luminanceThreshold": 0.2})");
    ExpectEachToShow<post::Vhs>(R"({"weight": 0.6, "tape": 1, "shades": 0.9, "rocking": 1, "squeeze": 1, "density": 1,
        "intensity": 1, "scale": 4, "flickering": 1, "color": "#FF0000", "bleed": 0, "flow": 1, "pulsation": 1})");
    ExpectEachToShow<post::Thermography>(
        R"({"intensity": 0.9, "contrastBoost": 3, "noiseIntensity": 0.3, "noiseScale": 40,
        "vignetteIntensity": 1, "vignetteSmoothness": 0.1, "pixelDensity": 60, "edgeSize": 10, "edgeStrength": 2,
        "edgeThreshold": 0.5, "grainIntensity": 0.3, "whiteStart": 10, "gradientTex": "Assets/Room.png"})");
}

}  // namespace
}  // namespace orvale
