/*
 * Turns a linear ratio into an eased one. Each family has one "in" function, from which `Out` and
 * `InOut` derive the other two forms by mirroring, and `Eased` picks the combination after
 * settling both ends itself. `Punch` strings several eased swings together.
 */
#include "engine/animation/ease.h"

#include <numbers>

#include "engine/maths/scalar.h"

namespace orvale {
namespace {

/// Every family is given by its "in" form.
using Shape = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Gives 2^-10, about 0.001, at t = 0; the exact 0 comes from the early return in `Eased`.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

// Falls to about -0.1 near t = 0.42 before it climbs to 1.
float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

/// A ball dropped at t = 1, seen backwards: each arc is half as wide as the one before.
float Bounce(float t) {
    // The arcs meet at x = 1, 2 and 2.5, and each is negative outside its own span, so the maximum
    // picks the one that x lies in. For t = 0.5, x is 1.375 and the second arc gives 0.25 -
    // 0.0156, about 0.234.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float centre, float halfWidth) { return halfWidth * halfWidth - Quad(x - centre); };
    return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}

// Each half runs the shape at double speed and half height: `Quad` gives 0.125 at t = 0.25 and
// 0.875 at t = 0.75.
float InOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float ratio) {
    // Written as a negation so that NaN gives 0 too.
    if (!(ratio > 0)) return 0;
    if (ratio >= 1) return 1;
    // clang-format off
    switch (ease) {
        case Ease::Linear: return ratio;
        case Ease::Step: return 0;
        case Ease::InSine: return Sine(ratio);
        case Ease::OutSine: return Out(Sine, ratio);
        case Ease::InOutSine: return InOut(Sine, ratio);
        case Ease::InQuad: return Quad(ratio);
        case Ease::OutQuad: return Out(Quad, ratio);
        case Ease::InOutQuad: return InOut(Quad, ratio);
        case Ease::InCubic: return Cubic(ratio);
        case Ease::OutCubic: return Out(Cubic, ratio);
        case Ease::InOutCubic: return InOut(Cubic, ratio);
        case Ease::InExpo: return Expo(ratio);
        case Ease::OutExpo: return Out(Expo, ratio);
        case Ease::InOutExpo: return InOut(Expo, ratio);
        case Ease::InBack: return Back(ratio);
        case Ease::OutBack: return Out(Back, ratio);
        case Ease::InOutBack: return InOut(Back, ratio);
        case Ease::InBounce: return Bounce(ratio);
        case Ease::OutBounce: return Out(Bounce, ratio);
        case Ease::InOutBounce: return InOut(Bounce, ratio);
    }
    // clang-format on
    return ratio;
}

float Punch(float ratio, int swings, float elasticity, Ease ease) {
    // With a single swing the first turn would also be the last, where `reach` is 0, and nothing
    // would move.
    swings = std::max(swings, 2);
    const auto reach = [&](int turn) {
        if (turn <= 0 || turn >= swings) return 0.f;
        // With 4 swings and an elasticity of 0.5, turns 0 to 4 reach 0, 1, -0.375, 0.5 and 0.
        const float strength = 1 - static_cast<float>(turn - 1) / static_cast<float>(swings);
        return turn % 2 ? strength : -strength * elasticity;
    };
    const float position = Clamp01(ratio) * static_cast<float>(swings);
    const int turn = FloorToInt(position);
    return LerpUnclamped(reach(turn), reach(turn + 1), Eased(ease, position - static_cast<float>(turn)));
}

}  // namespace orvale
