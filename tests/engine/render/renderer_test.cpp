#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/material.h"
#include "engine/render/post_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/system/screen.h"
#include "tests/support/render_test.h"

namespace orvale {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

/// Draws whatever a test hands it, in screen points.
struct Sketch : Drawable {
    void Draw(DrawList& list) override {
        Mesh mesh;
        mesh.AddQuad(rect, uv);
        list.Add(mesh, Matrix(1), paint);
    }
    DrawSpace Space() const override { return space; }

    DrawSpace space = DrawSpace::Overlay;
    Rect rect{0, 0, Screen::Width, Screen::Height};
    Rect uv{0, 0, 1, 1};
    Paint paint;
};

/// Fills a texture that something else draws.
struct Feeder : Drawable {
    void Draw(DrawList&) override {}
    Asset<Texture> TextureAhead() const override { return texture; }

    Asset<Texture> texture;
};

struct NamedEffect : PostEffect {
    NamedEffect(std::string shader, float amount) : shader(std::move(shader)), amount(amount) {}
    std::unique_ptr<PostEffect> Clone() const override { return std::make_unique<NamedEffect>(*this); }
    std::string_view ShaderName() const override { return shader; }
    void WriteProperties(PropertyBlock& properties) const override { properties.SetFloat("_Amount", amount); }

    std::string shader;
    float amount;
};

class RendererTest : public RenderTest {
protected:
    /// A square of `units` a side.
    Ref<SpriteRenderer> AddSquare(Color color, Vector3 position, float units = 4) {
        const auto object = SceneObject::Create("Square");
        object->transform.position = position;
        object->transform.scale = Vector3(units * 100);
        const auto square = object->AddComponent<SpriteRenderer>();
        square->sprite = Sprite::Of(Texture::White());
        square->color = color;
        return square;
    }

    Ref<Sketch> AddSketch(Paint paint) {
        return SceneObject::Create("Sketch")->AddComponent<Sketch>([&](Sketch& sketch) { sketch.paint = paint; });
    }

    void AddEffect(const std::string& shader, std::string_view source, float amount = 0) {
        WriteContent(Shader::AddressOf(shader), source);
        if (!volume->profile) volume->profile = MakeAsset<PostProcessProfile>();
        volume->profile->effects.push_back(std::make_unique<NamedEffect>(shader, amount));
    }

    /// The colour at a fraction of the screen, from its bottom left.
    Color Seen(float x = 0.5f, float y = 0.5f) {
        return screen.Capture({192, 108}).At(static_cast<int>(x * 192), static_cast<int>((1 - y) * 108));
    }

    Ref<Camera> camera = Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": {
        "Camera": {"postProcessing": true, "layers": ["Default"]}, "PostProcessVolume": {}}})")
                             ->GetComponent<Camera>();
    Ref<PostProcessVolume> volume = camera->GetComponent<PostProcessVolume>();
};

TEST_F(RendererTest, ShowsAPictureUprightAndLetterboxed) {
    Picture picture = Picture::Filled({2, 2}, Red);
    std::ranges::copy(Picture::Filled({2, 1}, Green).pixels, picture.pixels.begin());
    WriteContent("Assets/Flag.png", picture.ToPng());
    const auto flag =
        Spawn(R"({"scale": [960, 540], "components": {"SpriteRenderer": {"sprite": "Assets/Flag.png"}}})");

    const Picture shot = screen.Capture({160, 160});
    EXPECT_TRUE(IsNear(shot.At(80, 34), Color::Black));
    EXPECT_TRUE(IsNear(shot.At(0, 35), Green));
    EXPECT_TRUE(IsNear(shot.At(159, 124), Red));
    EXPECT_TRUE(IsNear(shot.At(80, 125), Color::Black));

    flag->GetComponent<SpriteRenderer>()->flipY = true;
    EXPECT_TRUE(IsNear(Seen(0.5f, 0.9f), Red));
}

TEST_F(RendererTest, OrdersByLayerThenOrderThenDistance) {
    const auto near = AddSquare(Red, {0, 0, -1});
    const auto far = AddSquare(Green, {0, 0, 1});
    EXPECT_TRUE(IsNear(Seen(), Red));
    far->sortingOrder = 1;
    EXPECT_TRUE(IsNear(Seen(), Green));
    near->sortingLayer = "Foreground";
    near->color.a = 0.5f;
    EXPECT_TRUE(IsNear(Seen(), {0.5f, 0.5f, 0}));
}

TEST_F(RendererTest, BatchesSpritesOfOneTextureAndDropsThoseOutOfView) {
    for (int index = 0; index < 500; ++index) AddSquare(Red, {index * 0.01f, 0, 0}, 0.1f);
    AddSquare(Green, {100, 0, 0})->sprite = Sprite::Of(MakeAsset<Texture>(Picture::Filled({1, 1}, Green)));
    screen.Capture();
    EXPECT_EQ(screen.Stats().drawCalls, 1);
    EXPECT_EQ(screen.Stats().triangles, 1000);
}

TEST_F(RendererTest, APictureJoinsAnEarlierBatchOfItsOwnOnlyWhereNothingListedSinceLiesUnderIt) {
    // A row of buttons, each a frame with an icon on it.
    const Paint frame{.texture = MakeAsset<Texture>(Picture::Filled({1, 1}, Red))};
    const Paint icon{.texture = MakeAsset<Texture>(Picture::Filled({1, 1}, Green))};
    std::vector<Ref<Sketch>> frames;
    for (const float left : {0.f, 600.f, 1200.f}) {
        frames.push_back(AddSketch(frame));
        frames.back()->rect = {left, 0, 400, 400};
        AddSketch(icon)->rect = {left + 100, 100, 200, 200};
    }
    EXPECT_TRUE(IsNear(Seen(1400 / 1920.f, 200 / 1080.f), Green));
    EXPECT_EQ(screen.Stats().drawCalls, 2);

    // The last frame now lies over the middle icon, so it must come after it; its own icon, beside it, need not.
    frames.back()->rect.x = 850;
    EXPECT_TRUE(IsNear(Seen(875 / 1920.f, 200 / 1080.f), Red));
    EXPECT_EQ(screen.Stats().drawCalls, 3);
    EXPECT_TRUE(IsNear(Seen(800 / 1920.f, 200 / 1080.f), Green));
    EXPECT_TRUE(IsNear(Seen(1400 / 1920.f, 200 / 1080.f), Green));

    // Over its own icon as well, it takes a batch of its own, and so does that icon after it.
    frames.back()->rect.width = 700;
    EXPECT_TRUE(IsNear(Seen(1400 / 1920.f, 200 / 1080.f), Green));
    EXPECT_EQ(screen.Stats().drawCalls, 4);
    EXPECT_TRUE(IsNear(Seen(1520 / 1920.f, 200 / 1080.f), Red));
}

TEST_F(RendererTest, WhatAnOpaquePictureOverTheWholeScreenHidesIsNotDrawnYetItsTexturesAreUsed) {
    WriteContent("Assets/Shaders/Test/Kept.glsl", "#pragma keeps opacity\nvec4 Shade() { return vColor; }\n");
    WriteContent("Assets/Shaders/Test/Made.glsl", "vec4 Shade() { return vec4(vColor.rgb, 1.0); }\n");
    // The camera's picture lies under the whole overlay.
    AddSquare(Green, {0, 0, 0});
    const auto under = AddSketch({.texture = MakeAsset<Texture>(Picture::Filled({4, 4}, Red))});
    int uses = 0;
    const auto counting = under->paint.texture->onUse.Subscribe([&] { ++uses; });
    const auto over = AddSketch({.texture = MakeAsset<Texture>(Picture::Filled({4, 4}, Blue))});
    EXPECT_TRUE(IsNear(Seen(), Blue));
    EXPECT_EQ(screen.Stats().drawCalls, 1);
    EXPECT_EQ(uses, 1);

    // A shader that says that it keeps its opacity hides too, and is not blended; one that makes its own does not,
    // nor do clear colours.
    for (const auto& [shader, alpha, drawCalls] :
         {std::tuple("Test/Kept", 1.f, 1), std::tuple("Test/Made", 1.f, 2), std::tuple("", 0.5f, 2)}) {
        SCOPED_TRACE(shader);
        over->paint.material = *shader ? MakeAsset<Material>(Shader::Find(shader)) : nullptr;
        over->paint.tint = Color::White.WithAlpha(alpha);
        Seen();
        EXPECT_EQ(screen.Stats().drawCalls, drawCalls);
        EXPECT_EQ(screen.Stats().pixelsBlended > 0, drawCalls > 1);
    }
    EXPECT_TRUE(IsNear(Seen(), {0.5f, 0, 0.5f}));

    // So also among a camera's sprites, where its clear is not needed either.
    under->SetEnabled(false);
    over->paint.tint = Color::White;
    over->space = DrawSpace::Camera;
    AddSquare(Green, {0, 0, 0})->sortingOrder = -1;
    EXPECT_TRUE(IsNear(Seen(), Blue));
    EXPECT_EQ(screen.Stats().drawCalls, 1);
}

TEST_F(RendererTest, ACoverThatComesOverAShownCameraHidesItAtOnceAndLeavesItUndrawnFromTheNextFrame) {
    AddSquare(Green, {0, 0, 0});
    const auto cover = AddSketch({.texture = MakeAsset<Texture>(Picture::Filled({4, 4}, Blue))});
    cover->paint.tint = Color::White.WithAlpha(0.5f);
    EXPECT_TRUE(IsNear(Seen(), {0, 0.5f, 0.5f}));

    // The camera was shown in the frame before, so it is drawn before the overlay is listed, and then drawn over.
    cover->paint.tint = Color::White;
    EXPECT_TRUE(IsNear(Seen(), Blue));
    EXPECT_EQ(screen.Stats().drawCalls, 2);
    EXPECT_TRUE(IsNear(Seen(), Blue));
    EXPECT_EQ(screen.Stats().drawCalls, 1);
    // A frame without an overlay tells nothing of the next, which shows the cover as it was kept and no camera.
    cover->SetEnabled(false);
    EXPECT_TRUE(IsNear(Seen(), Green));
    cover->SetEnabled(true);
    EXPECT_TRUE(IsNear(Seen(), Blue));
    EXPECT_EQ(screen.Stats().drawCalls, 0);

    // Once it lets the camera through again, the camera is drawn under it.
    cover->paint.tint = Color::White.WithAlpha(0.5f);
    EXPECT_TRUE(IsNear(Seen(), {0, 0.5f, 0.5f}));
}

TEST_F(RendererTest, APictureOverTheWholeScreenIsDrawnOnlyAroundTheOpaqueRectangleOverIt) {
    WriteContent("Assets/Shaders/Test/Kept.glsl", "#pragma keeps opacity\nvec4 Shade() { return vColor; }\n");
    AddSketch({.texture = MakeAsset<Texture>(Picture::Filled({4, 4}, Red))});
    // Blended over what the rectangle hides, where nothing was drawn, and hidden in turn.
    AddSketch({.tint = Green.WithAlpha(0.5f)});
    const auto over = AddSketch({.material = MakeAsset<Material>(Shader::Find("Test/Kept")), .tint = Blue});
    over->rect = {480, 270, 960, 540};
    const Color around{0.5f, 0.5f, 0};
    const auto expectPicture = [&](Rect blue) {
        const Picture picture = screen.Capture({192, 108});
        for (int y = 0; y < 108; ++y) {
            for (int x = 0; x < 192; ++x) {
                const bool isBlue = blue.Contains(Vector2(x + 0.5f, 107.5f - y));
                ASSERT_TRUE(IsNear(picture.At(x, y), isBlue ? Blue : around)) << x << ", " << y;
            }
        }
    };
    expectPicture({48, 27, 96, 54});
    EXPECT_EQ(screen.Stats().drawCalls, 6);

    // Within its clip; and not at all once it is not opaque.
    over->paint.clip = Rect{480, 270, 480, 270};
    expectPicture({48, 27, 48, 27});
    EXPECT_EQ(screen.Stats().drawCalls, 6);
    over->paint.tint = Blue.WithAlpha(0.99f);
    screen.Capture({192, 108});
    EXPECT_EQ(screen.Stats().drawCalls, 3);
}

TEST_F(RendererTest, AScreenOverItsOwnBackdropIsDrawnAgainOnlyWhereItChangedAndComesOutAsIfDrawnWhole) {
    WriteContent("Assets/Shaders/Test/Kept.glsl", "#pragma keeps opacity\nvec4 Shade() { return vColor; }\n");
    WriteContent("Assets/Shaders/Test/Ticking.glsl",
                 "vec4 Shade() { return vec4(fract(_Time * 7.0), vColor.gb, 0.6); }\n");
    WriteContent(
        "Assets/Shaders/Test/Stepping.glsl",
        "#pragma time steps 2\nvec4 Shade() { return vec4(fract(floor(_Time * 2.0) * 0.37), vColor.gb, 0.6); }\n");
    WriteContent("Assets/Shaders/Test/Tinted.glsl",
                 "uniform vec4 _Tint = vec4(1.0);\nvec4 Shade() { return texture(_MainTex, vUv) * _Tint; }\n");
    // Pictures that keep their pixels, so that a second renderer can draw them too.
    const auto pattern = [] {
        Picture picture = Picture::Filled({61, 37}, Color::Black);
        for (size_t at = 0; at < picture.pixels.size(); ++at) {
            if (at % 4 != 3) picture.pixels[at] = static_cast<uint8_t>(at * 37 % 251);
        }
        const auto texture = MakeAsset<Texture>(picture.size);
        texture->Show(std::move(picture));
        return texture;
    };
    const auto backdrop = AddSketch({.texture = pattern()});
    const auto tube = AddSketch({.material = MakeAsset<Material>(Shader::Find("Test/Kept")), .tint = Blue});
    tube->rect = {200, 500, 700, 400};
    const auto popup = AddSketch({.texture = pattern(), .tint = Green.WithAlpha(0.7f)});
    popup->rect = {650, 250, 500, 450};
    popup->SetEnabled(false);
    const auto ticking = AddSketch({.material = MakeAsset<Material>(Shader::Find("Test/Ticking")), .tint = Green});
    ticking->rect = {300, 550, 333, 97};
    const auto moving = AddSketch({.tint = Red.WithAlpha(0.5f)});
    moving->rect = {1000, 100, 211, 187};
    const auto written = AddSketch({.texture = MakeAsset<Texture>(Vector2Int{4, 4})});
    written->rect = {1400, 700, 300, 200};
    const auto tinted = AddSketch({.texture = pattern(), .material = MakeAsset<Material>(Shader::Find("Test/Tinted"))});
    tinted->rect = {1500, 100, 300, 300};
    PropertyBlock tintedOver;
    tintedOver.SetColor("_Tint", Green);
    tinted->paint.overrides = &tintedOver;
    // One batch of two meshes far apart, around the one that reads the time but not over it.
    const Paint corners{.texture = pattern(), .tint = Red.WithAlpha(0.8f)};
    const std::vector<Ref<Sketch>> pair{AddSketch(corners), AddSketch(corners)};
    pair[0]->rect = {100, 100, 60, 60};
    pair[1]->rect = {1750, 950, 60, 60};
    const auto stepping = AddSketch({.material = MakeAsset<Material>(Shader::Find("Test/Stepping")), .tint = Green});
    stepping->rect = {1100, 400, 250, 150};
    stepping->SetEnabled(false);

    const auto expectAsDrawnWhole = [&] {
        const Picture kept = screen.Capture({480, 270});
        const int drawCalls = screen.Stats().drawCalls;
        EXPECT_TRUE(kept.pixels == TestScreen().Capture({480, 270}).pixels);
        return drawCalls;
    };
    const auto fillWritten = [&](Color color) {
        const Picture picture = Picture::Filled({4, 4}, color);
        written->paint.texture->Write({0, 0}, {4, 4}, picture.pixels);
    };
    fillWritten(Red.WithAlpha(0.5f));
    const int whole = expectAsDrawnWhole();
    expectAsDrawnWhole();
    Step();
    // Only what reads the time changed, and the tube that it lies over is drawn again with it; the rest is kept.
    const int tickingAlone = expectAsDrawnWhole();
    EXPECT_LT(tickingAlone, whole);
    // The batch around it is not, as neither of its meshes lies there.
    for (const Ref<Sketch>& each : pair) each->SetEnabled(false);
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        expectAsDrawnWhole();
    }
    EXPECT_EQ(screen.Stats().drawCalls, tickingAlone);
    for (const Ref<Sketch>& each : pair) each->SetEnabled(true);

    const std::vector<std::function<void()>> changes{
        [&] { moving->rect.x += 37.5f; },
        [&] { fillWritten(Green); },
        [&] { tinted->paint.material->SetColor("_Tint", Blue); },
        [&] { tintedOver.SetColor("_Tint", Red); },
        [&] { tintedOver.Clear(); },
        [&] { moving->paint.texture = pattern(); },
        // What reads the time is drawn again ahead, from the list before, as it was then.
        [&] { ticking->rect.x += 20; },
        [&] { ticking->SetEnabled(false); },
        [&] { ticking->SetEnabled(true); },
        [&] { popup->SetEnabled(true); },
        [&] { popup->rect.y -= 100; },
        [&] { popup->SetEnabled(false); },
        [&] { moving->paint.clip = Rect{1000, 150, 100, 100}; },
        [&] { tube->paint.tint = Blue.WithAlpha(0.9f); },
        [&] { moving->SetEnabled(false); },
        // A frame in which the screen shows through, drawn without the picture kept, and then hidden again.
        [&] { backdrop->SetEnabled(false); },
        [&] { backdrop->SetEnabled(true); },
        [&] { backdrop->paint.tint = Color{0.5f, 0.5f, 0.5f}; },
    };
    for (size_t change = 0; change < changes.size(); ++change) {
        SCOPED_TRACE(change);
        Step();
        changes[change]();
        expectAsDrawnWhole();
        expectAsDrawnWhole();
    }

    // What reads the time in steps of half a second is drawn again only as a step comes, in two frames of thirty.
    stepping->SetEnabled(true);
    expectAsDrawnWhole();
    std::vector<int> drawCalls;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        drawCalls.push_back(expectAsDrawnWhole());
    }
    EXPECT_EQ(std::ranges::count(drawCalls, std::ranges::min(drawCalls)), 28);
}

TEST_F(RendererTest, ALightReachesOnlyItsOwnRoom) {
    AddSquare(Color::White, {-5, 0, 0});
    AddSquare(Color::White, {5, 0, 0});
    Spawn(
        R"({"position": [-5, 0], "components": {"Light2D": {"color": [1, 0.5, 0, 0.25], "intensity": 2, "size": [8, 8]}}})");
    EXPECT_TRUE(IsNear(Seen(0.25f), {0.5f, 0.25f, 0}));
    EXPECT_TRUE(IsNear(Seen(0.75f), Color::White));
}

TEST_F(RendererTest, OverridesHoldOverTheMaterialAndKeywordsPickAVariant) {
    WriteContent("Assets/Shaders/Test/Mix.glsl", R"(
uniform float _Red = 0.25;
uniform vec4 _Rest = vec4(0.0, 0.5, 0.0, 1.0);
vec4 Shade() {
#ifdef _BLUE
    return vec4(0.0, 0.0, 1.0, 1.0);
#endif
    return vec4(_Red, _Rest.gba);
})");
    WriteContent("Assets/Mix.mat", R"({"shader": "Test/Mix", "properties": {"_Red": 0.5}})");
    const auto material = Catalogue::Instance().Load<Material>("Assets/Mix.mat");
    AddSquare(Color::White, {-5, 0, 0})->material = material;
    const auto right = AddSquare(Color::White, {5, 0, 0});
    right->material = material;
    right->properties.SetFloat("_Red", 1);
    EXPECT_TRUE(IsNear(Seen(0.25f), {0.5f, 0.5f, 0}));
    EXPECT_TRUE(IsNear(Seen(0.75f), {1, 0.5f, 0}));

    material->SetKeyword("_BLUE", true);
    EXPECT_TRUE(IsNear(Seen(0.25f), Blue));
    material->SetKeyword("_BLUE", false);
    EXPECT_TRUE(IsNear(Seen(0.25f), {0.5f, 0.5f, 0}));
    EXPECT_EQ(screen.Stats().shadersCompiled, 0);
}

TEST_F(RendererTest, AUniformOrSamplingKeptFromAnEarlierDrawIsGivenAgainOnceItChanges) {
    // A program keeps its uniforms and a texture its sampling, so only changed ones are given again: each check
    // below follows a draw that left behind another value than the one it asks for.
    WriteContent("Assets/Shaders/Test/Red.glsl", "uniform float _Red;\nvec4 Shade() { return vec4(_Red, 0, 0, 1); }");
    const auto red = MakeAsset<Material>(Shader::Find("Test/Red"));
    const auto left = AddSquare(Color::White, {-5, 0, 0}), right = AddSquare(Color::White, {5, 0, 0});
    left->material = right->material = red;
    left->properties.SetFloat("_Red", 0.5f);
    right->properties.SetFloat("_Red", 1);
    EXPECT_TRUE(IsNear(Seen(0.25f), {0.5f, 0, 0}));
    EXPECT_TRUE(IsNear(Seen(0.75f), Red));
    left->properties.SetFloat("_Red", 1);
    right->properties.SetFloat("_Red", 0.25f);
    EXPECT_TRUE(IsNear(Seen(0.25f), Red));
    EXPECT_TRUE(IsNear(Seen(0.75f), {0.25f, 0, 0}));

    // One picture of stripes, averaged where it is drawn shrunk and sampled where it is not, then shrunk again.
    Picture stripes = Picture::Filled({1536, 1}, Color::Black);
    for (size_t column = 0; column < 1536; column += 8) stripes.pixels[column * Picture::Channels] = 255;
    const auto striped = AddSketch({.texture = MakeAsset<Texture>(stripes)});
    striped->rect = {0, 540, 1920, 10};
    const auto averaged = [&] { return IsNear(screen.Capture({192, 108}).At(96, 53), {0.125f, 0, 0}); };
    EXPECT_TRUE(averaged());
    const Picture sampled = screen.Capture({1536, 864});
    EXPECT_TRUE(IsNear(sampled.At(768, 430), Red));
    EXPECT_TRUE(IsNear(sampled.At(769, 430), Color::Black));
    EXPECT_TRUE(averaged());

    // A picture that repeats, then does not: beyond its edge it repeats or stretches its last column.
    Picture halves = Picture::Filled({8, 1}, Green);
    std::ranges::copy(Picture::Filled({4, 1}, Blue).pixels, halves.pixels.begin() + 4 * Picture::Channels);
    const auto texture = MakeAsset<Texture>(halves);
    striped->paint.texture = texture;
    striped->rect = {0, 0, Screen::Width, Screen::Height};
    striped->uv = {0, 0, 2, 1};
    texture->repeats = true;
    EXPECT_TRUE(IsNear(Seen(0.625f), Green));
    texture->repeats = false;
    EXPECT_TRUE(IsNear(Seen(0.625f), Blue));
    texture->repeats = true;
    EXPECT_TRUE(IsNear(Seen(0.625f), Green));
}

TEST_F(RendererTest, ABrokenShaderIsReportedOnceWithItsLineAndTheRestIsDrawn) {
    WriteContent("Assets/Shaders/Test/Broken.glsl", "// Broken.\nvec4 Shade() {\n    return nonsense;\n}\n");
    AddSquare(Green, {0, 0, 0});
    AddSquare(Red, {0, 0, -1})->material = MakeAsset<Material>(Shader::Find("Test/Broken"));
    EXPECT_TRUE(IsNear(Seen(), Green));
    EXPECT_TRUE(IsNear(Seen(), Green));
    EXPECT_EQ(log.Take("Assets/Shaders/Test/Broken.glsl:3"), 1);
}

TEST_F(RendererTest, EveryShippedMaterialShaderCompiles) {
    int count = 0;
    for (const std::string& name : Shader::Names()) {
        if (name.starts_with("Post/")) continue;
        AddSquare(Red, {0, 0, 0})->material = MakeAsset<Material>(Shader::Find(name));
        ++count;
    }
    Seen();
    EXPECT_GT(count, 0);
    EXPECT_EQ(screen.Stats().drawCalls, count);
}

TEST_F(RendererTest, WhatWasReadiedAheadCostsNothingWhenItFirstShows) {
    const auto show = [&](const std::string& picture, Color color, const std::string& shader) {
        WriteContent(picture, Picture::Filled({2, 2}, color).ToPng());
        const auto sprite = Catalogue::Instance().Load<Sprite>(picture);
        Seen();
        return [=, this] {
            const auto shown = Spawn(R"({"scale": [960, 540], "components": {"SpriteRenderer": {}}})");
            shown->GetComponent<SpriteRenderer>()->sprite = sprite;
            shown->GetComponent<SpriteRenderer>()->material = MakeAsset<Material>(Shader::Find(shader));
            return Seen();
        };
    };
    // With no time to spare, nothing is readied.
    const auto first = show("Assets/First.png", Red, "Unlit/Texture");
    screen.PrepareAhead(std::chrono::steady_clock::now());
    EXPECT_TRUE(IsNear(first(), Red));
    EXPECT_EQ(screen.Stats().textureUploads, 1);
    EXPECT_EQ(screen.Stats().shadersCompiled, 1);

    const auto second = show("Assets/Second.png", Blue, "Orvale/VideoQuadRender/Unlit");
    WriteContent("Assets/Shaders/Test/Modes.glsl", R"(#pragma variants _BLUE _GREEN
vec4 Shade() {
#if defined(_BLUE)
    return vec4(0.0, 0.0, 1.0, 1.0);
#elif defined(_GREEN)
    return vec4(0.0, 1.0, 0.0, 1.0);
#endif
    return vec4(1.0, 0.0, 0.0, 1.0);
})");
    // As a film's texture is given its first frame before anything shows it.
    const auto film = MakeAsset<RenderTexture>(Vector2Int(64, 36));
    film->Show(Picture::Filled({4, 2}, Green));
    SceneObject::Create("Player")->AddComponent<Feeder>()->texture = film;
    screen.PrepareAhead(std::chrono::steady_clock::now() + std::chrono::minutes(1));
    EXPECT_TRUE(IsNear(second(), Blue));
    EXPECT_EQ(screen.Stats().textureUploads, 0);
    EXPECT_EQ(screen.Stats().shadersCompiled, 0);

    const auto sketch = AddSketch({.texture = film});
    EXPECT_TRUE(IsNear(Seen(), Green));
    EXPECT_EQ(screen.Stats().textureUploads, 0);

    // Each variant that a shader names, as the keywords that choose it are set.
    const auto modes = MakeAsset<Material>(Shader::Find("Test/Modes"));
    sketch->paint = {.material = modes};
    for (const auto& [keyword, color] : {std::pair("", Red), {"_BLUE", Blue}, {"_GREEN", Green}}) {
        modes->SetKeyword("_BLUE", keyword == std::string_view("_BLUE"));
        modes->SetKeyword("_GREEN", keyword == std::string_view("_GREEN"));
        EXPECT_TRUE(IsNear(Seen(), color)) << keyword;
        EXPECT_EQ(screen.Stats().shadersCompiled, 0) << keyword;
    }
}

TEST_F(RendererTest, AnUploadAheadThatWouldEndAfterTheFramesTimeIsLeftForTheNextFrame) {
    const auto load = [this](const std::string& address, Vector2Int size) {
        WriteContent(address, Picture::Filled(size, Red).ToPng());
        return Catalogue::Instance().Load<Texture>(address);
    };
    // Readies what there is to ready first, and gives the pace of an upload.
    const auto paced = load("Assets/Paced.png", {2, 2});
    Seen();
    screen.PrepareAhead(std::chrono::steady_clock::now() + std::chrono::minutes(1));
    const auto uploadsIn = [&](std::chrono::milliseconds time) {
        const int before = screen.Stats().textureUploads;
        screen.PrepareAhead(std::chrono::steady_clock::now() + time);
        return screen.Stats().textureUploads - before;
    };

    // The small one goes first; at its pace, the large one would take far longer than the time left.
    const auto large = load("Assets/Large.png", {1024, 1024});
    const auto small = load("Assets/Small.png", {2, 2});
    EXPECT_EQ(uploadsIn(std::chrono::milliseconds(20)), 1);
    // First in a frame of its own, it goes, however long it is expected to take.
    EXPECT_EQ(uploadsIn(std::chrono::milliseconds(20)), 1);
    EXPECT_EQ(uploadsIn(std::chrono::minutes(1)), 0);

    AddSketch({.texture = large});
    EXPECT_TRUE(IsNear(Seen(), Red));
    EXPECT_EQ(screen.Stats().textureUploads, 0);
}

TEST_F(RendererTest, PostEffectsHiddenUnderACoverAreMadeAheadAndCostNothingWhenItLifts) {
    AddEffect("Test/Dim", "uniform float _Amount;\nvec3 Effect(vec2 uv) { return Source(uv) * _Amount; }", 0.5f);
    AddSquare(Red, {0, 0, 0}, 20);
    const auto cover = AddSketch({.texture = MakeAsset<Texture>(Picture::Filled({4, 4}, Color::Black))});
    screen.Capture();
    EXPECT_EQ(screen.Stats().postPasses, 0);
    // The pass comes first of what is readied.
    screen.PrepareAhead(std::chrono::steady_clock::now() + std::chrono::milliseconds(1));

    cover->SetEnabled(false);
    EXPECT_TRUE(IsNear(Seen(), {0.5f, 0, 0}));
    EXPECT_EQ(screen.Stats().postPasses, 1);
    EXPECT_EQ(screen.Stats().shadersCompiled, 0);
}

TEST_F(RendererTest, GlyphTexturesFollowTheirWritesAndAreClipped) {
    const auto atlas = MakeAsset<Texture>(Vector2Int(8), PixelFormat::Alpha);
    const auto sketch = AddSketch({.texture = atlas, .tint = Red, .clip = Rect{0, 0, 960, 540}});
    sketch->uv = atlas->UvOf({4, 1}, {3, 3});
    EXPECT_TRUE(IsNear(Seen(0.4f, 0.4f), Color::Black));

    atlas->Write({4, 1}, {3, 3}, std::vector<uint8_t>(9, 128));
    EXPECT_TRUE(IsNear(Seen(0.4f, 0.4f), {0.5f, 0, 0}));
    EXPECT_TRUE(IsNear(Seen(0.6f, 0.4f), Color::Black));
    EXPECT_TRUE(IsNear(Seen(0.4f, 0.6f), Color::Black));
    EXPECT_EQ(screen.Stats().textureUploads, 0);
    EXPECT_THROW(atlas->Write({6, 6}, {3, 3}, std::vector<uint8_t>(9)), std::out_of_range);
}

TEST_F(RendererTest, ARenderTextureShowsAFilmOrACameraAndIsFreedFromAnyThread) {
    auto texture = MakeAsset<RenderTexture>(Vector2Int(64, 36));
    const auto sketch = AddSketch({.texture = texture});
    texture->Show(Picture::Filled({4, 2}, Blue));
    EXPECT_TRUE(IsNear(Seen(), Blue));

    const auto other = Spawn(R"({"position": [100, 0, -10], "components": {"Camera": {}}})")->GetComponent<Camera>();
    other->targetTexture = texture;
    AddSquare(Red, {100, 3, 0});
    EXPECT_TRUE(IsNear(Seen(0.5f, 0.8f), Red));
    EXPECT_TRUE(IsNear(Seen(0.5f, 0.2f), Color::Black));

    const int resident = screen.Stats().residentTextures;
    other->targetTexture = nullptr;
    sketch->paint.texture = nullptr;
    std::thread([last = std::move(texture)]() mutable { last = nullptr; }).join();
    Seen();
    EXPECT_EQ(screen.Stats().residentTextures, resident - 1);
}

/// 512 by 300 in three stripes, the first at the top.
Picture Stripes(Color top, Color middle, Color bottom) {
    Picture picture = Picture::Filled({512, 300}, bottom);
    const auto third = std::ssize(picture.pixels) / 3;
    std::ranges::copy(Picture::Filled({512, 100}, top).pixels, picture.pixels.begin());
    std::ranges::copy(Picture::Filled({512, 100}, middle).pixels, picture.pixels.begin() + third);
    return picture;
}

TEST_F(RendererTest, APictureOfSeveralUploadBandsArrivesUprightAndTheNextFrameReplacesIt) {
    // Its rows of 2 KB go over 128 to a band: three bands, the last a short one, and none on a stripe's edge. A frame
    // turned over already, as a film's is, goes over as it stands.
    auto texture = MakeAsset<RenderTexture>(Vector2Int(512, 300));
    AddSketch({.texture = texture});
    for (const auto& [top, middle, bottom, rows] :
         {std::tuple(Red, Green, Blue, RowOrder::FromTop), std::tuple(Blue, Red, Green, RowOrder::FromTop),
          std::tuple(Green, Blue, Red, RowOrder::FromBottom)}) {
        texture->Show(rows == RowOrder::FromTop ? Stripes(top, middle, bottom) : Stripes(bottom, middle, top),
                      PixelFormat::Rgbx, rows);
        // Rows 270, 180, 110 and 20 from the bottom: any band turned wrong way up or out of place shows.
        EXPECT_TRUE(IsNear(Seen(0.5f, 0.9f), top));
        EXPECT_TRUE(IsNear(Seen(0.5f, 0.6f), middle));
        EXPECT_TRUE(IsNear(Seen(0.5f, 0.37f), middle));
        EXPECT_TRUE(IsNear(Seen(0.5f, 0.07f), bottom));
    }
}

TEST_F(RendererTest, AWrittenTextureSendsOnlyWhatChangedYetEveryRendererSeesEveryWrite) {
    // Rows of 2 KB, 128 to a band. Each check looks at rows 30, 120 and 270 from the top.
    auto texture = MakeAsset<Texture>(Vector2Int(512, 300));
    AddSketch({.texture = texture});
    const auto write = [&](int top, int rows, Color color) {
        texture->Write({0, top}, {512, rows}, Picture::Filled({512, rows}, color).pixels);
    };
    const auto shows = [&](TestScreen& renderer, Color top, Color middle, Color bottom) {
        const Picture seen = renderer.Capture({192, 108});
        return IsNear(seen.At(96, 11), top) && IsNear(seen.At(96, 43), middle) && IsNear(seen.At(96, 97), bottom);
    };
    TestScreen late;
    write(0, 100, Red);
    EXPECT_TRUE(shows(screen, Red, Color::Black, Color::Black));

    // Two writes apart, with a band between them: what lies between is sent again as it was.
    write(250, 50, Green);
    write(110, 20, Blue);
    EXPECT_TRUE(shows(screen, Red, Blue, Green));
    EXPECT_TRUE(shows(late, Red, Blue, Green));

    // One renderer a write behind the other.
    write(0, 60, Blue);
    EXPECT_TRUE(shows(late, Blue, Blue, Green));
    write(260, 40, Red);
    EXPECT_TRUE(shows(screen, Blue, Blue, Red));
    EXPECT_TRUE(shows(late, Blue, Blue, Red));
}

TEST_F(RendererTest, AFilmsFrameSendsOnlyTheRowsItSaysChangedAndARendererWithoutTheFrameBeforeGetsItWhole) {
    // Frames turned over, as a film's are, with what changed counted from the top. Each check looks at rows 30, 120
    // and 270 from the top; a frame that says less changed than did shows what was not sent.
    auto texture = MakeAsset<RenderTexture>(Vector2Int(512, 300));
    AddSketch({.texture = texture});
    const auto show = [&](Color top, Color middle, Color bottom, std::vector<RowSpan> changed) {
        texture->ShowChanged(Stripes(bottom, middle, top), PixelFormat::Rgbx, RowOrder::FromBottom, changed);
    };
    const auto shows = [&](TestScreen& renderer, Color top, Color middle, Color bottom) {
        const Picture seen = renderer.Capture({192, 108});
        return IsNear(seen.At(96, 11), top) && IsNear(seen.At(96, 43), middle) && IsNear(seen.At(96, 97), bottom);
    };
    show(Red, Green, Blue, {});
    EXPECT_TRUE(shows(screen, Red, Green, Blue));

    TestScreen late;
    show(Red, Red, Green, {{200, 300}});
    EXPECT_TRUE(shows(screen, Red, Green, Green));
    EXPECT_TRUE(shows(late, Red, Red, Green));

    // Two frames before the next draw: the rows of both go, in bands. The other renderer, which the first has left
    // behind, gets the frame whole.
    show(Blue, Red, Green, {{0, 100}});
    show(Blue, Blue, Red, {{250, 300}, {200, 260}});
    EXPECT_TRUE(shows(screen, Blue, Green, Red));
    EXPECT_TRUE(shows(late, Blue, Blue, Red));

    show(Blue, Green, Red, {});
    EXPECT_TRUE(shows(screen, Blue, Green, Red));
    // Of another size, it goes whole.
    texture->ShowChanged(Picture::Filled({4, 2}, Green), PixelFormat::Rgbx, RowOrder::FromBottom,
                         std::vector<RowSpan>{});
    EXPECT_TRUE(shows(screen, Green, Green, Green));
}

TEST_F(RendererTest, APictureThatNeverChangesArrivesWholeThoughItsMemoryGoesBackBandByBandAsItIsSent) {
    // Rows 270, 180, 110 and 20 from the bottom, in the three bands: a band given back before it was sent shows black.
    const auto texture = MakeAsset<Texture>(Stripes(Red, Green, Blue));
    AddSketch({.texture = texture});
    EXPECT_TRUE(IsNear(Seen(0.5f, 0.9f), Red));
    EXPECT_TRUE(IsNear(Seen(0.5f, 0.6f), Green));
    EXPECT_TRUE(IsNear(Seen(0.5f, 0.37f), Green));
    EXPECT_TRUE(IsNear(Seen(0.5f, 0.07f), Blue));
    texture->ReadFixed([](const Texture::Contents& stored) { EXPECT_TRUE(stored.pixels.empty()); });
}

TEST_F(RendererTest, AShrunkPictureIsAveragedNotSampled) {
    Picture stripes = Picture::Filled({1536, 1}, Color::Black);
    for (size_t column = 0; column < 1536; column += 8) stripes.pixels[column * Picture::Channels] = 255;
    AddSketch({.texture = MakeAsset<Texture>(stripes)})->rect = {0, 540, 1920, 10};
    EXPECT_TRUE(IsNear(screen.Capture({192, 108}).At(96, 53), {0.125f, 0, 0}));
}

constexpr std::string_view Scale = "uniform float _Amount;\nvec3 Effect(vec2 uv) { return Source(uv) * _Amount; }";
constexpr std::string_view Add = "uniform float _Amount;\nvec3 Effect(vec2 uv) { return Source(uv) + _Amount; }";

TEST_F(RendererTest, PostEffectsAreFusedInOrderUntilOneGathers) {
    AddSquare(Red, {-5, 0, 0});
    AddEffect("Test/Scale", Scale, 0.5f);
    AddEffect("Test/Add", Add, 0.25f);
    EXPECT_TRUE(IsNear(Seen(0.25f), {0.75f, 0.25f, 0.25f}));
    EXPECT_EQ(screen.Stats().postPasses, 1);

    AddEffect("Test/Mirror", "#pragma gathers\nvec3 Effect(vec2 uv) { return max(Source(uv), Source(1.0 - uv)); }");
    EXPECT_TRUE(IsNear(Seen(0.75f), {0.75f, 0.25f, 0.25f}));
    EXPECT_EQ(screen.Stats().postPasses, 2);

    for (const auto& effect : volume->profile->effects) effect->active = false;
    EXPECT_TRUE(IsNear(Seen(0.25f), Red));
    EXPECT_EQ(screen.Stats().postPasses, 0);
}

TEST_F(RendererTest, APostEffectsParameterAtZeroIsCompiledInUntilItMoves) {
    AddSquare(Red, {-5, 0, 0});
    AddEffect("Test/Scale", Scale, 0.5f);
    AddEffect("Test/Add", "uniform float _Amount = 0.5;\nvec3 Effect(vec2 uv) { return Source(uv) + _Amount; }", 0);
    auto& added = static_cast<NamedEffect&>(*volume->profile->effects.back());
    EXPECT_TRUE(IsNear(Seen(0.25f), {0.5f, 0, 0}));
    // Each way the pass is compiled once.
    for (const auto& [amount, seen, compiled] : {std::tuple(0.25f, Color(0.75f, 0.25f, 0.25f), 1),
                                                 {0.f, {0.5f, 0, 0}, 0},
                                                 {0.25f, {0.75f, 0.25f, 0.25f}, 0}}) {
        added.amount = amount;
        EXPECT_TRUE(IsNear(Seen(0.25f), seen)) << amount;
        EXPECT_EQ(screen.Stats().shadersCompiled, compiled) << amount;
    }
}

TEST_F(RendererTest, ABrokenPostEffectLeavesThePictureAsItWas) {
    AddSquare(Red, {0, 0, 0});
    AddEffect("Test/Broken", "vec3 Effect(vec2 uv) { return; }");
    EXPECT_TRUE(IsNear(Seen(), Red));
    EXPECT_EQ(log.Take("Assets/Shaders/Test/Broken.glsl"), 1);
}

TEST_F(RendererTest, PostEffectsReachTheCamerasCanvasButNeitherItsStackNorTheOverlay) {
    AddEffect("Test/Scale", Scale, 0.5f);
    AddSketch({.tint = Red})->space = DrawSpace::Camera;
    AddSketch({.tint = Blue})->rect = {0, 0, 600, 1080};
    AddSquare(Green, {5, 0, 0})->Owner()->layer = 1;
    camera->stack = {
        Spawn(R"({"components": {"Camera": {"isOverlay": true, "layers": ["UI"]}}})")->GetComponent<Camera>()};
    EXPECT_TRUE(IsNear(Seen(0.25f), Blue));
    EXPECT_TRUE(IsNear(Seen(0.5f), {0.5f, 0, 0}));
    EXPECT_TRUE(IsNear(Seen(0.75f), Green));
}

TEST_F(RendererTest, APointerFindsWhatATurnedCameraShowsUnderIt) {
    camera->Owner()->transform.rotation = {3, 15, 5};
    AddSquare(Red, {6, -2, 0}, 0.5f);
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vector2 point = camera->WorldToScreenPoint({6, -2, 0});
        EXPECT_TRUE(IsNear(Seen(point.x / Screen::Width, point.y / Screen::Height), Red));
        EXPECT_LT(glm::distance(camera->ScreenToPlanePoint(point), {6, -2, 0}), 1e-3f);
    }
}

}  // namespace
}  // namespace orvale
