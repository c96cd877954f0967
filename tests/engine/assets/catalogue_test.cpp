#include "engine/assets/catalogue.h"

#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using Catalogues = EngineTest;

TEST_F(Catalogues, SharesAnAssetWhileItIsHeld) {
    WriteContent("note.txt", "first");
    auto held = Await(Catalogue::Instance().LoadAsync<TextAsset>("note.txt"));
    WriteContent("note.txt", "second");
    EXPECT_EQ(Catalogue::Instance().LoadAsync<TextAsset>("note.txt").Result(), held);

    held = nullptr;
    EXPECT_EQ(Catalogue::Instance().Load<TextAsset>("note.txt")->text, "second");
}

TEST_F(Catalogues, MapsAliasesEncodingsAndLabelsToFiles) {
    WriteContent("Site/room.webp", "picture");
    WriteContent("Site/Deep/tone.opus", "sound");
    WriteContent("catalogue.json", R"({"aliases": {"Room": "Site/room.png"}, "labels": {"site": ["Site/"]}})");
    Catalogue::Instance().Mount(contentFolder.Path());

    EXPECT_EQ(Catalogue::Instance().Load<TextAsset>("Room")->text, "picture");
    EXPECT_THAT(Catalogue::Instance().Labelled("site"), testing::ElementsAre("Site/Deep/tone.wav", "Site/room.png"));
}

TEST_F(Catalogues, NoAddressLeadsOutOfTheContent) {
    WriteContent("inside/file.txt", "");
    for (const std::string& address : {std::string("inside/../inside/file.txt"), std::string("inside"),
                                       (contentFolder.Path() / "inside/file.txt").string()}) {
        EXPECT_THROW(Catalogue::Instance().Load<TextAsset>(address), DataError) << address;
    }
}

}  // namespace
}  // namespace orvale
