/*
 * Draws numbers and points from one shared `RandomSource`. `Value`, both `Range`s and the unit
 * ball helper all end in its `Next`, so a seed repeats a run only if the calls come in the same
 * order too. `PerlinNoise` takes no draw.
 */
#include "engine/maths/random.h"

#include <random>

#include <glm/gtc/noise.hpp>

#include "engine/base/service.h"
#include "engine/maths/scalar.h"

namespace orvale {
namespace {

// Redraws until the point lies in the ball, which keeps the spread even: (1, 1) has squared length
// 2 and is rejected. The number of draws used therefore varies.
template <glm::length_t N>
glm::vec<N, float> InsideUnitBall() {
    glm::vec<N, float> point;
    do {
        for (glm::length_t axis = 0; axis < N; ++axis) point[axis] = Random::Range(-1.f, 1.f);
    } while (glm::dot(point, point) > 1.f);
    return point;
}

}  // namespace

RandomSource::RandomSource() : _state(std::random_device()()) {}

double RandomSource::Next() {
    // SplitMix64, whose first draws are well mixed even from neighbouring seeds.
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    // The top 53 bits fit a double exactly, so the result stays below 1.
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

void Random::Seed(uint64_t seed) {
    Service<RandomSource>().Seed(seed);
}

float Random::Value() {
    return static_cast<float>(Service<RandomSource>().Next());
}

float Random::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

int Random::Range(int low, int high) {
    // Subtracted in 64 bits, since the span can exceed an int. For -2 to 3, a draw of 0.5 gives -2
    // + 2 = 0.
    const auto span = static_cast<double>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Service<RandomSource>().Next() * span));
}

Vector2 Random::InsideUnitCircle() {
    return InsideUnitBall<2>();
}

Vector3 Random::InsideUnitSphere() {
    return InsideUnitBall<3>();
}

float Random::PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vector2(x, y)));
}

}  // namespace orvale
