/*
 * Checks how AddressableManager caches, releases, groups and logs assets and scenes, and how byte
 * counts are written. The fixture mounts two text files and one scene under the labels notes and
 * sites. Load hands back only a weak pointer, so whether it has expired shows whether a cache
 * still holds the asset. Scenes are judged by the number of root objects in the world, to which
 * each copy of Inn adds one.
 */
#include "framework/core/assets/addressable_manager.h"

#include "engine/system/device.h"
#include "framework/core/assets/byte_size.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

class AddressableManagerTest : public EngineTest {
protected:
    AddressableManagerTest() {
        WriteContent("Notes/a.txt", "a");
        WriteContent("Notes/b.txt", "b");
        WriteContent("Sites/Inn.tableau", R"({"objects": [{"name": "Lobby"}]})");
        WriteContent("catalogue.json", R"({"labels": {"notes": ["Notes/"], "sites": ["Sites/"]}})");
        Catalogue::Instance().Mount(contentFolder.Path());
    }

    // The awaited asset is a temporary that dies with this statement, so the result stays alive
    // only if something else, such as a cache, owns it.
    std::weak_ptr<TextAsset> Load(std::string address, bool isStatic = false) {
        return Await(assets.LoadAssetAsync<TextAsset>(address, isStatic)).Shared();
    }

    static size_t CountRoots() { return World::Instance().Roots().size(); }

    AddressableManager& assets = AddressableManager::Instance();
};

TEST(ByteSize, WritesTheLargestUnitReached) {
    using namespace ByteSize;
    // From takes gigabytes, megabytes and kilobytes: From(0, 1, 512) is 1 MB and 512 KB, hence
    // 1.5MB. 1152 / 1024 = 1.125 is rounded up to 1.13, and a negative size reaches no larger unit
    // and stays in bytes.
    for (const auto& [bytes, text] : std::map<int64_t, std::string>{{From(1), "1GB"},
                                                                    {From(0, 1, 512), "1.5MB"},
                                                                    {1152, "1.13KB"},
                                                                    {1023, "1023B"},
                                                                    {0, "0B"},
                                                                    {-5000, "-5000B"}}) {
        EXPECT_EQ(ToStringAuto(bytes), text);
    }
    EXPECT_EQ(ToString(BytesPerKB * 512, ByteSizeUnit::MB, "00.00#"), "00.50MB");
    EXPECT_EQ(ToFloat(From(0, 512)), 0.5f);
    // The 1000 bytes over do not fill a kilobyte and are dropped.
    EXPECT_EQ(ToComponents(From(1, 3, 5) + 1000), (Components{1, 3, 5}));
    // -1536 bytes are -1.5 KB, cut towards zero to -1.
    EXPECT_EQ(ToComponents(-1536), (Components{0, 0, -1}));
}

TEST_F(AddressableManagerTest, ByteSizesWriteTheDevicesDecimalSeparator) {
    Device::Instance().language = "de-DE";
    EXPECT_EQ(ByteSize::ToStringAuto(ByteSize::From(0, 1, 512)), "1,5MB");
    EXPECT_EQ(ByteSize::ToStringAuto(1023), "1023B");
}

TEST_F(AddressableManagerTest, TheCachesKeepAssetsUntilTheyAreReleased) {
    const auto normal = Load("Notes\\\\a.txt"), kept = Load("Notes/b.txt", true);
    EXPECT_EQ(Load("Notes/a.txt", true).lock()->text, "a");
    assets.DisposeAll(false);
    // The same address is also in the static cache, but as an asset of its own, so emptying the
    // normal cache releases this one.
    EXPECT_TRUE(normal.expired());
    assets.Dispose("Notes/b.txt", false);
    EXPECT_EQ(log.Count("Address Notes/b.txt not found in cache."), 1);
    EXPECT_FALSE(kept.expired());
    assets.Dispose("Notes/b.txt", true);
    EXPECT_TRUE(kept.expired());
}

TEST_F(AddressableManagerTest, ALoadThatEndsAfterItsCacheWasEmptiedIsKeptLikeAnyOther) {
    for (const bool isStatic : {false, true}) {
        assets.DisposeAll(true);
        std::weak_ptr<TextAsset> loaded, labelled;
        {
            // Both loads are started but not yet awaited when the cache is emptied. The inner
            // block ends the tasks and their results, so that afterwards only the cache can keep
            // the assets alive.
            const Task<Asset<TextAsset>> load = assets.LoadAssetAsync<TextAsset>("Notes/a.txt", isStatic);
            const auto byLabel = assets.LoadAssetsByLabelAsync<TextAsset>("notes", isStatic);
            assets.DisposeAll(isStatic);
            loaded = Await(load).Shared();
            ASSERT_EQ(Await(byLabel).size(), 2u);
            labelled = Await(byLabel).back().Shared();
        }
        EXPECT_FALSE(loaded.expired());
        EXPECT_FALSE(labelled.expired());
        // Asked for again, it comes from the cache rather than from a second load.
        EXPECT_EQ(Load("Notes/a.txt", isStatic).lock(), loaded.lock());
        EXPECT_EQ(Await(assets.LoadAssetsByLabelAsync<TextAsset>("notes", isStatic)).back().Shared(), labelled.lock());
        assets.DisposeAll(isStatic);
        EXPECT_TRUE(loaded.expired());
        EXPECT_TRUE(labelled.expired());
    }
}

TEST_F(AddressableManagerTest, AFailedLoadIsLoggedAndNotCached) {
    const auto list = Await(assets.LoadAssetsAsync<TextAsset>({"Notes/a.txt", "late.txt", "Notes/b.txt"}));
    ASSERT_EQ(list.size(), 3u);
    // The failed address keeps its place as an empty asset, so results still match the addresses
    // by index.
    EXPECT_TRUE(list[0] && !list[1] && list[2]);
    EXPECT_EQ(log.Count("Failed to load addressable asset at late.txt: Failed to load addressable asset. Error: "), 1);
    WriteContent("late.txt", "here");
    EXPECT_FALSE(Load("late.txt").expired());

    // The file now loads as text but is no list of addresses, so loading it as an atlas fails.
    EXPECT_FALSE(Await(assets.LoadAtlasAssetAsync<TextAsset>("late.txt")));
    EXPECT_EQ(log.Count("Failed to load atlas asset at late.txt: "), 1);
}

TEST_F(AddressableManagerTest, LoadsGroupsByLabelAndByAtlas) {
    EXPECT_EQ(Await(assets.LoadAssetsByLabelAsync<TextAsset>("notes")).size(), 2u);
    // The group has a cache entry of its own, keyed by label and type.
    assets.Dispose("label_notes_assets_TextAsset");
    EXPECT_EQ(log.Count("not found in cache"), 0);
    EXPECT_TRUE(Await(assets.LoadAssetsByLabelAsync<TextAsset>("none")).empty());
    WriteContent("all.atlas", R"(["Notes/b.txt", "Notes/a.txt"])");
    EXPECT_EQ(Await(assets.LoadAtlasAssetAsync<TextAsset>("all.atlas")).value().at(1)->text, "a");
}

TEST_F(AddressableManagerTest, ScenesLoadInOrderAndUnload) {
    SceneObject::Create("Old");
    const auto scenes =
        Await(assets.LoadScenesAsync({"Sites//Inn.tableau", "No.tableau", "Sites/Inn.tableau"}, LoadSceneMode::Single));
    // Old is gone and two copies of Inn are there: Single clears the world once for the whole
    // list, not again for the third address.
    EXPECT_EQ(CountRoots(), 2u);
    EXPECT_EQ(log.Count("Failed to load scene at No.tableau: Failed to load addressable scene. Error: "), 1);
    EXPECT_FALSE(Await(assets.UnloadSceneAsync(scenes.at(1))));
    EXPECT_EQ(log.Count("Scene instance is not valid"), 1);
    EXPECT_TRUE(Await(assets.UnloadSceneAsync(scenes.at(2))));
    EXPECT_EQ(CountRoots(), 1u);

    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(Await(assets.LoadScenesByLabelAsync("sites", LoadSceneMode::Additive)).size(), 1u);
    }
    // One Inn left from above plus one from the label makes 2; the second round adds no further
    // copy.
    EXPECT_EQ(CountRoots(), 2u);
    EXPECT_TRUE(Await(assets.LoadScenesByLabelAsync("notes", LoadSceneMode::Additive)).empty());
    EXPECT_EQ(log.Count("Failed to load scenes by label notes: "), 1);
}

TEST_F(AddressableManagerTest, APreloadedSceneAppearsOnceWhenActivated) {
    Await(assets.ActivatePreloadedSceneAsync("Sites/Inn.tableau"));
    EXPECT_EQ(log.Count("Failed to load scene at Sites/Inn.tableau: addressable load error.\n"), 1);
    Await(assets.PreloadSceneAsync("Sites/Inn.tableau", LoadSceneMode::Additive));
    Step(3);
    EXPECT_EQ(CountRoots(), 0u);
    Await(assets.ActivatePreloadedSceneAsync("Sites/Inn.tableau"));
    // A second activation must not add a second Lobby.
    Await(assets.ActivatePreloadedSceneAsync("Sites/Inn.tableau"));
    EXPECT_EQ(CountRoots(), 1u);
}

}  // namespace
}  // namespace orvale
