/*
 * Checks how a 2D collider maps into a camera's viewport, and when it counts as visible.
 */
#include "game/ingame/view/camera_utility.h"

#include "tests/game/game_test.h"

namespace orvale {
namespace {

using CameraUtilityTest = GameTest;

TEST_F(CameraUtilityTest, PlacesAScaledColliderInTheViewUntilAllOfItHasLeft) {
    const auto camera = Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})")->GetComponent<Camera>();
    const auto box =
        Spawn(R"({"scale": [2, 2], "components": {"BoxCollider2D": {"size": [4.8, 2.7], "offset": [2.4, 0]}}})");
    const auto collider = box->GetComponent<BoxCollider2D>();

    // Scaled by 2, the box is 9.6 by 5.4 with its left edge on the view's centre. In a view of
    // 19.2 by 10.8 that gives x 0.5, y 0.25 and half of each side.
    const Rect seen = Utility::GetViewportRect(camera, collider);
    EXPECT_THAT((std::vector{seen.x, seen.y, seen.width, seen.height}),
                testing::Pointwise(testing::FloatNear(1e-4f), std::vector{0.5f, 0.25f, 0.5f, 0.5f}));
    // The view ends at 9.6 on either side. The box reaches from x to x + 9.6, so at -19.1 its
    // right edge is at -9.5, still inside, and at -19.3 it is at -9.7, outside.
    for (const auto& [x, isVisible] : {std::pair{9.5f, true}, {9.7f, false}, {-19.1f, true}, {-19.3f, false}}) {
        box->transform.position.x = x;
        EXPECT_EQ(Utility::IsVisibleFrom(camera, collider), isVisible) << x;
    }
    EXPECT_EQ(Utility::GetViewportRect(nullptr, collider), Rect());
}

}  // namespace
}  // namespace orvale
