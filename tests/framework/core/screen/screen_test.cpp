#include "framework/core/components.h"
#include "framework/core/screen/camera_size_adjuster.h"
#include "framework/core/screen/screen_data.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

struct ScreenTest : EngineTest {
    ScreenTest() { RegisterCoreComponents(); }
};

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

}  // namespace
}  // namespace orvale
