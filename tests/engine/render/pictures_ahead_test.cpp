/*
 * Checks that the pictures named in a document, or in templates it uses, are decoded ahead by a
 * task, and that loading them afterwards yields the same assets. The test writes a small content
 * tree with good, damaged and missing pictures, awaits the task and compares its result with the
 * catalogue.
 */
#include "engine/render/pictures_ahead.h"

#include "engine/assets/catalogue.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using PicturesAhead = EngineTest;

TEST_F(PicturesAhead, AreThoseThatADocumentOrItsTemplatesNameAnywhereAndItsOwnLoadFindsThem) {
    const std::string png = Picture::Filled({4, 4}, Color::White).ToPng();
    WriteContent("Assets/Room.png", png);
    WriteContent("Assets/Lamp.png", png);
    // Cut to half its bytes, so the file exists but cannot be decoded.
    WriteContent("Assets/Damaged.png", png.substr(0, png.size() / 2));
    WriteContent("Assets/Shade.png", Picture::Filled({64, 48}, Color::Black).ToPng());
    // A template that names a picture, and itself through another.
    WriteContent("Assets/Lamp.mould",
                 R"({"name": "Lamp", "components": {"SpriteRenderer": {"sprite": "Assets/Shade.png"}},
        "children": [{"mould": "Assets/Again.mould"}]})");
    // Lamp names Again and Again names Lamp, so a walk that followed templates without noticing
    // the loop would never end.
    WriteContent("Assets/Again.mould", R"({"mould": "Assets/Lamp.mould"})");
    WriteContent("Assets/Scene.tableau", R"({"objects": [
        {"name": "Room", "components": {"SpriteRenderer": {"sprite": "Assets/Room.png"}}, "children": [
            {"name": "Lamp", "components": {"SpriteRenderer": {"sprite": "Assets/Lamp.png"}}},
            {"mould": "Assets/Lamp.mould"},
            {"name": "Again", "components": {"SpriteRenderer": {"sprite": "Assets/Room.png"}}}]},
        {"name": "Broken", "components": {"SpriteRenderer": {"sprite": "Assets/Damaged.png"}}},
        {"name": "Lost", "components": {"SpriteRenderer": {"sprite": "Assets/Missing.png"}}},
        {"name": "Note", "components": {"Label": {"text": "Assets/Room.txt"}}}]})");

    Task<std::vector<Asset<Texture>>> decoding = DecodePicturesNamedIn("Assets/Scene.tableau");
    Catalogue& catalogue = Catalogue::Instance();
    // Not before what this frame lets go of has gone.
    EXPECT_TRUE(catalogue.Loaded<Texture>().empty());
    const auto pictures = Await(std::move(decoding));
    // Room.png is named twice but comes once, and Shade.png is reached only through the template.
    // The damaged and missing pictures and the text of Note add nothing.
    EXPECT_THAT(pictures, testing::UnorderedElementsAre(catalogue.Load<Texture>("Assets/Room.png"),
                                                        catalogue.Load<Texture>("Assets/Lamp.png"),
                                                        catalogue.Load<Texture>("Assets/Shade.png")));
    // What could not be decoded is the document's own load's to report.
    EXPECT_THROW(catalogue.Load<Texture>("Assets/Damaged.png"), DataError);
    // A document that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(Await(DecodePicturesNamedIn("Assets/Absent.tableau")).empty());
}

}  // namespace
}  // namespace orvale
