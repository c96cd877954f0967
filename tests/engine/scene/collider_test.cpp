/*
 * Spawns objects from JSON and checks which colliders a circle or sphere query touches. Names
 * joins the owners' names in the order returned, so one string comparison covers both what was hit
 * and in what order. Some queries repeat a centre with two radii, one short of the gap to the
 * shape and one past it.
 */
#include "engine/scene/collider_2d.h"
#include "engine/scene/collider_3d.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using ColliderTest = EngineTest;

template <class Collider>
std::string Names(const std::vector<Ref<Collider>>& colliders) {
    std::string names;
    for (const auto& collider : colliders) names += collider->Owner()->name;
    return names;
}

TEST_F(ColliderTest, ShapesFollowTheirTransforms) {
    Spawn(R"({"children": [
        {"name": "box", "position": [10, 0, 7], "rotation": [0, 0, 90], "scale": [2, 1],
         "components": {"BoxCollider2D": {"size": [2, 1], "offset": [1, 0]}}},
        {"name": "circle", "position": [20, 0], "scale": [1, 4], "components": {"CircleCollider2D": {}}},
        {"name": "ell", "components": {"PolygonCollider2D": {"points": [[0,0], [4,0], [4,1], [1,1], [1,4], [0,4]]}}},
        {"name": "empty", "components": {"PolygonCollider2D": {}}}]})");

    // The turned box spans x 9.5 to 10.5 and y 0 to 4, so {10.8, 4.3} is about 0.42 from its
    // corner: 0.4 misses and 0.45 hits. The circle's y scale of 4 widens it in x too. {2.5, 2.5}
    // lies in the notch of the ell, 1.5 from either arm.
    const struct {
        Vector2 center;
        float radius;
        std::string found;
    } cases[] = {{{10, 3.9f}, 0, "box"},        {{10, -0.2f}, 0.1f, ""}, {{10.8f, 4.3f}, 0.4f, ""},
                 {{10.8f, 4.3f}, 0.45f, "box"}, {{22.4f, 0}, 0.3f, ""},  {{22.4f, 0}, 0.5f, "circle"},
                 {{0.5f, 1}, 0, "ell"},         {{2.5f, 2.5f}, 1, ""},   {{2.5f, 2.5f}, 2, "ell"}};
    for (const auto& [center, radius, found] : cases) {
        EXPECT_EQ(Names(OverlapCircle(center, radius)), found) << center.x << ", " << center.y << " by " << radius;
    }
}

TEST_F(ColliderTest, QueriesKeepCreationOrderAndPassOverWhatIsOff) {
    const auto root = Spawn(R"({"children": [
        {"name": "a", "components": {"BoxCollider2D": {}}},
        {"name": "b", "components": {"CircleCollider2D": {}}},
        {"name": "c", "components": {"BoxCollider2D": {"enabled": false}}},
        {"name": "d", "active": false, "components": {"BoxCollider2D": {}}}]})");
    root->Find("b")->layer = 5;
    // Moving a behind its siblings must still leave it first in the result.
    root->Find("a")->SetAsLastSibling();

    EXPECT_EQ(Names(OverlapCircle({0, 0}, 1)), "ab");
    EXPECT_EQ(Names(OverlapCircle({0, 0}, 1, Layers::Mask(5))), "b");
}

TEST_F(ColliderTest, SolidsHaveDepth) {
    Spawn(R"({"children": [
        {"name": "box", "rotation": [0, 90, 0], "components": {"BoxCollider3D": {"size": [6, 1, 1]}}},
        {"name": "ball", "position": [0, 0, 5], "scale": [2, 2, 2], "components": {"SphereCollider3D": {}}}]})");

    // The turned box has its long side along z and ends at 3, while the ball begins at 4, so both
    // are 0.5 away.
    EXPECT_EQ(Names(OverlapSphere({0, 0, 3.5f}, 0.6f)), "boxball");
    EXPECT_EQ(Names(OverlapSphere({0, 0, 3.5f}, 0.4f)), "");
    EXPECT_EQ(Names(OverlapSphere({2, 0, 0}, 1)), "");
}

}  // namespace
}  // namespace orvale
