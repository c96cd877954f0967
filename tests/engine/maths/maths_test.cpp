/*
 * Checks the edge cases of turning floats into ints, and the repeatability and bounds of seeded
 * random draws.
 */
#include "engine/maths/random.h"
#include "engine/maths/scalar.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using Maths = EngineTest;

TEST_F(Maths, RoundsToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    // 2^31 is one more than INT_MAX, so it is clamped.
    EXPECT_EQ(Truncate(2147483648.f), INT_MAX);
    EXPECT_EQ(Truncate(-INFINITY), INT_MIN);
    EXPECT_EQ(Truncate(NAN), 0);
}

TEST_F(Maths, ASeedRepeatsItsDrawsAndRangesExcludeTheirEnd) {
    const auto draw = [] {
        Random::Seed(7);
        std::vector<int> values(200);
        std::ranges::generate(values, [] { return Random::Range(-1, 2); });
        return values;
    };
    const auto values = draw();
    EXPECT_EQ(values, draw());
    // The seed is fixed, so whether 200 draws hit all three values cannot vary between runs.
    EXPECT_THAT(std::set(values.begin(), values.end()), testing::ElementsAre(-1, 0, 1));
    // An empty range gives its start.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace
}  // namespace orvale
