/*
 * Writes files into the content folder and loads them through the shared Catalogue. An asset is
 * shared only while somebody holds it, so the tests tell a reuse from a fresh read by object
 * identity, by changed file text or by the load count.
 */
#include "engine/assets/catalogue.h"

#include <algorithm>

#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using Catalogues = EngineTest;

TEST_F(Catalogues, SharesAnAssetWhileItIsHeld) {
    WriteContent("note.txt", "first");
    auto held = Await(Catalogue::Instance().LoadAsync<TextAsset>("note.txt"));
    WriteContent("note.txt", "second");
    // Result is taken without waiting, since a held asset is ready at once, and it is the old
    // object although the file has changed.
    EXPECT_EQ(Catalogue::Instance().LoadAsync<TextAsset>("note.txt").Result(), held);

    held = nullptr;
    EXPECT_EQ(Catalogue::Instance().Load<TextAsset>("note.txt")->text, "second");
}

TEST_F(Catalogues, ListsWhatIsLoadedAndStillHeld) {
    WriteContent("kept.txt", "kept");
    WriteContent("dropped.txt", "dropped");
    Catalogue& catalogue = Catalogue::Instance();
    const size_t heldBefore = catalogue.Loaded<TextAsset>().size();
    const uint64_t loadsBefore = catalogue.LoadCount();

    const auto kept = catalogue.Load<TextAsset>("kept.txt");
    // Nobody keeps this one, so it counts as a load but is not listed; the next line finds its
    // asset still held and adds no load.
    catalogue.Load<TextAsset>("dropped.txt");
    catalogue.Load<TextAsset>("kept.txt");
    EXPECT_EQ(catalogue.LoadCount(), loadsBefore + 2);
    const auto listed = catalogue.Loaded<TextAsset>();
    EXPECT_EQ(listed.size(), heldBefore + 1);
    EXPECT_EQ(std::ranges::count(listed, kept), 1);
}

TEST_F(Catalogues, MapsAliasesEncodingsAndLabelsToFiles) {
    WriteContent("Site/room.webp", "picture");
    WriteContent("Site/Deep/tone.opus", "sound");
    // Addresses keep the .png and .wav endings though the files are .webp and .opus. The label's
    // folder takes in files at any depth.
    WriteContent("catalogue.json", R"({"aliases": {"Room": "Site/room.png"}, "labels": {"site": ["Site/"]}})");
    Catalogue::Instance().Mount(contentFolder.Path());

    EXPECT_EQ(Catalogue::Instance().Load<TextAsset>("Room")->text, "picture");
    EXPECT_THAT(Catalogue::Instance().Labelled("site"), testing::ElementsAre("Site/Deep/tone.wav", "Site/room.png"));
}

TEST_F(Catalogues, NoAddressLeadsOutOfTheContent) {
    WriteContent("inside/file.txt", "");
    // The first address is refused although it would end at an existing file.
    for (const std::string& address : {std::string("inside/../inside/file.txt"), std::string("inside"),
                                       (contentFolder.Path() / "inside/file.txt").string()}) {
        EXPECT_THROW(Catalogue::Instance().Load<TextAsset>(address), DataError) << address;
    }
}

}  // namespace
}  // namespace orvale
