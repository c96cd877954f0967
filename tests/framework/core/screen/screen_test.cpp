#include "engine/system/device.h"
#include "framework/core/components.h"
#include "framework/core/screen/banner_size_fitter.h"
#include "framework/core/screen/camera_size_adjuster.h"
#include "framework/core/screen/screen_data.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

struct ScreenTest : EngineTest {
    ScreenTest() { RegisterCoreComponents(); }
};

Vector4 AnchorsOf(const Ref<SceneObject>& object) {
    const Anchors anchors = RectTransform::Of(object)->GetAnchors();
    return {anchors.min, anchors.max};
}

TEST_F(ScreenTest, AspectClassesIncludeTheirLowerBounds) {
    using enum AspectType;
    const std::tuple<int, int, AspectType> cases[] = {
        {1080, 2400, Unknown},  {1050, 1000, OneOne},       {1200, 1000, Unknown},     {2048, 1536, FourThree},
        {1500, 1000, ThreeTwo}, {1920, 1200, SixteenTen},   {1920, 1080, SixteenNine}, {2400, 1080, NineteenFiveNine},
        {2160, 1080, TwoOne},   {2300, 1000, TwentyOneNine}};
    for (const auto& [width, height, type] : cases) {
        EXPECT_EQ((ScreenData{width, height}.AspectType()), type) << width << "x" << height;
    }
    EXPECT_NEAR(ScreenData{.Dpi = 441}.DiagonalInches(), 4.995f, 0.001f);
    EXPECT_EQ(ScreenData{.Dpi = 0}.DiagonalInches(), -1);
}

TEST_F(ScreenTest, CameraWidensOnlyWhenTheBaseAspectWouldBeCut) {
    const auto fit = [this](std::string_view camera, std::string_view adjuster) {
        const auto object =
            Spawn(fmt::format(R"({{"components": {{"Camera": {}, "CameraSizeAdjuster": {}}}}})", camera, adjuster));
        Step();
        return object->GetComponent<Camera>();
    };
    EXPECT_EQ(fit("{}", "{}")->orthographicSize, 5);
    EXPECT_FLOAT_EQ(fit("{}", R"({"baseAspectRatio": [32, 9]})")->orthographicSize, 10);

    const auto camera = fit(R"({"orthographic": false})", R"({"baseAspectRatio": [32, 9], "baseCameraFOV": 90})");
    EXPECT_NEAR(camera->fieldOfView, 126.87f, 0.01f);
    EXPECT_EQ(camera->GetComponent<CameraSizeAdjuster>()->GetBaseAspectViewportRect(), (Rect{0, 0.25f, 1, 0.5f}));
}

TEST_F(ScreenTest, AdjustersKeepToTheSafeAreaOfTheFirstSnapshot) {
    Screen::Instance().safeArea = {240, 135, 1200, 675};
    const Vector4 untouched{0.5f};
    const std::tuple<std::string_view, std::string_view, Vector4, Vector4> cases[] = {
        {"OneSide", R"("safeAreaAlignment": "Left")", {0.125f, 0.5f, 1, 0.5f}, {-0.125f, 0.5f, 0.125f, 0.5f}},
        {"OneSide", R"("safeAreaAlignment": "Right")", {0, 0.5f, 0.75f, 0.5f}, {0.75f, 0.5f, 1.25f, 0.5f}},
        {"Panel", R"("isBackExpansion": true)", {0.125f, 0.125f, 0.75f, 0.75f}, untouched},
        {"Panel",
         R"("SafeAreaMode": "Vertical", "backSafeAreaMode": "Vertical")",
         {0.5f, 0.125f, 0.5f, 0.75f},
         {0.125f, 0, 0.75f, 1}},
        {"Panel",
         R"("SafeAreaMode": "None", "backSafeAreaMode": "Horizontal", "isBackExpansion": true)",
         untouched,
         {0, -0.1f, 1, 1.1f}},
        {"Panel",
         R"("SafeAreaMode": "Horizontal", "backSafeAreaMode": "Both")",
         {0.125f, 0.5f, 0.75f, 0.5f},
         {0, 0, 1, 1}},
    };
    for (const auto& [kind, fields, panel, back] : cases) {
        const auto root = Spawn(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [
            {{"name": "Panel", "components": {{"RectTransform": {{}}, "SafeAreaAdjusterFor{}": {{"backImage": "Back", {}}}}}}},
            {{"name": "Back", "components": {{"RectTransform": {{}}}}}}]}})",
                                            kind, fields));
        EXPECT_EQ(AnchorsOf(root->Find("Panel")), panel) << fields;
        EXPECT_EQ(AnchorsOf(root->Find("Back")), back) << fields;
        Screen::Instance().safeArea = {};
    }
}

TEST_F(ScreenTest, OverlayCoversTheSafeAreaAndOnlyPhonesMakeRoomForABanner) {
    Screen::Instance().safeArea = {240, 135, 1200, 675};
    const auto root = Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Overlay", "components": {"RectTransform": {"position": [5, 5], "size": [9, 9]}, "OverlaySafeArea": {}}},
        {"name": "Bar", "components": {"RectTransform": {"anchor": "stretch"},
                                       "BannerSizeFitter": {"canvas": "/", "rect": "."}}}]})");
    Step();
    const auto bar = RectTransform::Of(root->Find("Bar"));
    EXPECT_EQ(RectTransform::Of(root->Find("Overlay"))->ScreenRect(), Screen::Instance().safeArea);
    EXPECT_EQ(bar->ScreenRect(), (Rect{0, 10, 1920, 1070}));

    Device::Instance().isDesktop = false;
    bar->GetComponent<BannerSizeFitter>()->ExecuteFitterCall();
    EXPECT_EQ(bar->ScreenRect(), (Rect{0, 100, 1920, 980}));
}

}  // namespace
}  // namespace orvale
