/*
 * Checks how textures, sprites, materials, shaders and effect profiles load through the catalogue,
 * both a sprite cut from a larger picture and files that must be refused. Each refusal is tested
 * by writing the file and loading it, then looking for its address and a telling word in the
 * error.
 */
#include "engine/assets/catalogue.h"
#include "engine/render/material.h"
#include "engine/render/post_effect.h"
#include "engine/render/sprite.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RenderAssetsTest : public EngineTest {
protected:
    template <class T>
    void ExpectRefused(const std::string& address, std::string_view bytes, const std::string& complaint) {
        WriteContent(address, bytes);
        EXPECT_THAT([&] { Catalogue::Instance().Load<T>(address); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(address), HasSubstr(complaint))));
    }

    const std::string png = Picture::Filled({40, 20}, Color::White).ToPng();
};

TEST_F(RenderAssetsTest, ASpriteCanBeAPartOfAPicture) {
    WriteContent("Assets/Sheet.png", png);
    WriteContent("Assets/Part.sprite",
                 R"({"texture": "Assets/Sheet.png", "rect": [10, 0, 20, 10], "pivot": [0, 1], "pixelsPerUnit": 10})");
    const auto part = Await(Catalogue::Instance().LoadAsync<Sprite>("Assets/Part.sprite"));
    // On the 40 by 20 picture, 10/40 and 20/40 give 0.25 and 0.5 across, and 10/20 gives the
    // height of 0.5.
    EXPECT_EQ(part->Uv(), (Rect{0.25f, 0, 0.5f, 0.5f}));
    // At 10 pixels per unit the part is 2 by 1 units, and a pivot y of 1 puts its lower edge at
    // -1.
    EXPECT_EQ(part->Bounds(), (Rect{0, -1, 2, 1}));
    EXPECT_EQ(part->texture, Catalogue::Instance().Load<Sprite>("Assets/Sheet.png")->texture);
}

TEST_F(RenderAssetsTest, BadFilesAreErrorsThatNameThem) {
    ExpectRefused<Texture>("Assets/Empty.png", "", "neither");
    ExpectRefused<Texture>("Assets/Short.png", png.substr(0, png.size() / 2), "damaged");
    ExpectRefused<Texture>("Assets/Short.webp", "RIFF1234WEBPVP8 ", "damaged");
    // One side beyond the limit is enough, even at a height of 1.
    ExpectRefused<Texture>("Assets/Vast.png", Picture::Filled({9000, 1}, Color::White).ToPng(), "too large");
    ExpectRefused<Sprite>("Assets/Bare.sprite", "{}", "needs a texture");
    ExpectRefused<Material>("Assets/Lost.mat", R"({"shader": "No/Such"})", "No/Such.glsl");
    ExpectRefused<Material>("Assets/Typo.mat", R"({"shader": "UI/Default", "properties": {"_Colour": 1}})", "_Colour");
    ExpectRefused<Shader>("Assets/Shaders/Loop.glsl", "#include \"Loop.glsl\"", "depends on itself");
    ExpectRefused<Shader>("Assets/Shaders/Odd.glsl", "uniform float _Size = big;", "_Size");
    ExpectRefused<PostProcessProfile>("Assets/Odd.asset", R"({"Sparkle": {}})", "Sparkle");
    // Looking up an unknown name gives an empty result, while the material above that names it
    // fails to load.
    EXPECT_FALSE(Shader::Find("No/Such"));
}

}  // namespace
}  // namespace orvale
