/*
 * Tests volumes, which are sets of optional effect settings, and the manager that applies named
 * groups of them to a post-processing profile. A volume writes only the fields that are set, so
 * presets can touch an effect without erasing the rest of it. The manager keeps presets and
 * profiles by key and remembers which preset was applied last, which is what a reset with an empty
 * key refers to.
 */
#include "engine/assets/catalogue.h"
#include "framework/presentation/post_effects/components.h"
#include "framework/presentation/post_effects/pe_volume_manager.h"
#include "framework/presentation/post_effects/undrawn_effects.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;

TEST(PEVolumeTest, WritesOnlyWhatIsSetAndOnlyIntoExactlyItsOwnEffect) {
    VignetteVolume volume;
    volume.intensity = 0.3f;
    // Above the permitted range, so it arrives in the effect as 1. The fields left unset, active
    // and rounded, must keep the effect's own values.
    volume.smoothness = 7;
    post::Vignette vignette;
    vignette.active = false;
    vignette.rounded = true;
    EXPECT_TRUE(volume.ApplyToProfile(&vignette));
    EXPECT_EQ(vignette.intensity, 0.3f);
    EXPECT_EQ(vignette.smoothness, 1);
    EXPECT_TRUE(vignette.rounded);
    EXPECT_FALSE(vignette.active);

    // A type derived from the effect is refused as well: the match is on the exact class, not on
    // what it can be cast to.
    struct : post::Vignette {
    } derived;
    post::Bloom bloom;
    EXPECT_FALSE(volume.ApplyToProfile(&derived));
    EXPECT_FALSE(volume.ApplyToProfile(&bloom));
    EXPECT_FALSE(volume.ApplyToProfile(nullptr));
    EXPECT_EQ(derived.intensity + bloom.intensity, 0);
}

TEST(PEVolumeTest, MergesWhatTheOtherSetHolds) {
    BloomVolume volume;
    volume.threshold = 1;
    volume.intensity = 2;
    volume.dirtTexture = Texture::White();
    // Merging, unlike applying to an effect, accepts a derived class. Only intensity and active
    // are set in it, so the threshold and the texture survive, and scatter stays unset.
    struct : BloomVolume {
    } other;
    other.intensity = 3;
    other.active = false;
    EXPECT_TRUE(volume.UpdateVolume(&other));
    EXPECT_EQ(volume.threshold, 1);
    EXPECT_EQ(volume.intensity, 3);
    EXPECT_EQ(volume.active, false);
    EXPECT_EQ(volume.dirtTexture, Texture::White());
    EXPECT_FALSE(volume.scatter);

    VignetteVolume stranger;
    stranger.active = true;
    // A volume for another effect is refused as a whole, so even the field both have, active, is
    // not taken over.
    EXPECT_FALSE(volume.UpdateVolume(&stranger));
    EXPECT_FALSE(volume.UpdateVolume(nullptr));
    EXPECT_EQ(volume.active, false);
}

class PEVolumeManagerTest : public EngineTest {
protected:
    PEVolumeManagerTest() {
        RegisterPostEffectComponents();
        WriteContent("Day.asset", R"({"Vignette": {"active": false}, "Bloom": {"active": false}})");
        WriteContent("Night.asset", R"({"Vignette": {"intensity": 0.5}, "Fog": {"fogMode": "Exponential"}})");
        // The keys cover the awkward cases: "night" is listed twice and the later entry wins, one
        // key is empty, and "none" has no profile.
        manager = Spawn(R"({"components": {"PostProcessVolume": {"profile": "Day.asset"}, "PEVolumeManager": {
            "volume": ".", "profiles": [{"key": "night", "profile": "Day.asset"}, {"key": "night", "profile": "Night.asset"},
                                        {"key": "", "profile": "Day.asset"}, {"key": "none"}]}}})")
                      ->GetComponent<PEVolumeManager>();
    }

    template <class Volume>
    static std::shared_ptr<Volume> SwitchingOn(float intensity) {
        const auto volume = std::make_shared<Volume>();
        volume->active = true;
        volume->intensity = intensity;
        return volume;
    }

    // Looked up anew on each call because ChangeProfile replaces the profile. The result is
    // dereferenced unchecked, so the current profile must hold the effect: Day has both, but Night
    // has no Bloom.
    post::Vignette& Vignette() { return *manager->GetVolumeProfile()->Find<post::Vignette>(); }
    post::Bloom& Bloom() { return *manager->GetVolumeProfile()->Find<post::Bloom>(); }

    Ref<PEVolumeManager> manager;
};

TEST_F(PEVolumeManagerTest, AResetSwitchesOffWhatThePresetTargetsAndLeavesItsValues) {
    manager->ResetPresetVolume("");
    manager->AddPresetVolume("1", {SwitchingOn<BloomVolume>(1)});
    // Day has no VHS effect and one entry is null. Both are passed over, and the vignette after
    // them is still applied.
    manager->AddPresetVolume("2", {SwitchingOn<VhsVolume>(1), nullptr, SwitchingOn<VignetteVolume>(0.4f)});
    // Applying the second preset does not undo the first, and the unknown key changes nothing, not
    // even the remembered key.
    for (const char* key : {"1", "2", "unknown"}) manager->ApplyPresetVolume(key);
    EXPECT_EQ(manager->AppliedPresetKey(), "2");
    EXPECT_THAT(PostProcessVolume::ActiveEffects(), ElementsAre(&Vignette()));

    // An empty key means the preset applied last, here "2". Its vignette goes off but keeps the
    // intensity 0.4, while the bloom from preset "1" stays on.
    manager->ResetPresetVolume("");
    EXPECT_FALSE(Vignette().active);
    EXPECT_EQ(Vignette().intensity, 0.4f);
    EXPECT_TRUE(Bloom().active);
    EXPECT_EQ(manager->AppliedPresetKey(), "");

    manager->ApplyPresetVolume("2");
    // A preset can be reset by name without being the one applied, and the applied one is left
    // active.
    manager->ResetPresetVolume("1");
    EXPECT_FALSE(Bloom().active);
    EXPECT_TRUE(manager->IsPresetVolumeActive("2"));

    manager->ClearAllPresetVolumes(true);
    EXPECT_FALSE(Vignette().active);
    EXPECT_THAT(manager->GetAllPresetKeys(), ElementsAre());
    EXPECT_EQ(log.Count("PEVolumeManager"), 0);
}

TEST_F(PEVolumeManagerTest, MergingKeepsEachClassInItsFirstPlaceAndLeavesTheCallersList) {
    const auto bloom = SwitchingOn<BloomVolume>(1);
    const auto vignette = SwitchingOn<VignetteVolume>(0.9f);
    const auto list = std::make_shared<PEVolumeList>(PEVolumeList{SwitchingOn<VignetteVolume>(0.1f)});
    manager->AddPresetVolume("a", list);
    // The preset still shares the caller's list at this point, so the bloom becomes part of it.
    list->push_back(bloom);
    // The new vignette replaces the old one in first place, and the bloom not mentioned here is
    // kept. The result goes into a new list, so the caller's still begins with its old vignette.
    manager->SetPresetVolume("a", {nullptr, vignette});
    EXPECT_THAT(*manager->GetPresetVolume("a"), ElementsAre(vignette, bloom));
    EXPECT_NE(list->front(), vignette);
}

TEST_F(PEVolumeManagerTest, DeletingTheAppliedPresetLeavesItsEffectsOn) {
    manager->SetPresetVolume("a", {SwitchingOn<VignetteVolume>(1)});
    manager->ApplyPresetVolume("a");
    manager->DeletePresetVolume("a");
    // The remembered key still names the deleted preset, so the reset finds no volumes to switch
    // off. Resetting before deleting is what turns the effects off.
    manager->ResetPresetVolume("");
    EXPECT_EQ(log.Count("現在適用中のPresetを削除しようとしています: a"), 1);
    EXPECT_EQ(log.Count("一時プリセットが見つかりませんでした: a"), 1);
    EXPECT_TRUE(Vignette().active);
    EXPECT_EQ(manager->AppliedPresetKey(), "a");
}

TEST_F(PEVolumeManagerTest, ProfilesAreChangedAndWrittenByKey) {
    for (const char* key : {"", "none", "Night"}) EXPECT_FALSE(manager->ChangeProfile(key));
    // Refused because the Night profile holds no Bloom. The next call writes to Night while Day is
    // in use, so the visible vignette stays at 0 until the profile is changed.
    EXPECT_FALSE(manager->SetVolume<post::Bloom>("night", *SwitchingOn<BloomVolume>(1), true));
    EXPECT_TRUE(manager->SetVolume<post::Vignette>("night", *SwitchingOn<VignetteVolume>(0.7f), false));
    EXPECT_EQ(Vignette().intensity, 0);

    EXPECT_TRUE(manager->ChangeProfile("night"));
    EXPECT_EQ(Vignette().intensity, 0.7f);
    // The change of profile is the only thing logged: the refused keys and writes report
    // themselves by returning false alone.
    EXPECT_EQ(log.Count("PEVolumeManager"), 1);
    EXPECT_EQ(log.Count("Profile Changed : Day -> Night"), 1);
    EXPECT_FALSE(manager->SetVolume<post::Vignette>(*SwitchingOn<BloomVolume>(1)));
}

TEST_F(PEVolumeManagerTest, WhatOneSceneChangesDoesNotReachTheNext) {
    // Holds the asset for the whole test, so that the second volume cannot get its unchanged state
    // merely from the file having been read again.
    const auto held = Catalogue::Instance().Load<PostProcessProfile>("Day.asset");
    EXPECT_TRUE(manager->SetVolume<post::Vignette>(*SwitchingOn<VignetteVolume>(1)));
    const auto next = Spawn(R"({"components": {"PostProcessVolume": {"profile": "Day.asset"}}})");
    EXPECT_FALSE(next->GetComponent<PostProcessVolume>()->profile->Find<post::Vignette>()->active);
}

}  // namespace
}  // namespace orvale
