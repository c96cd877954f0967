#pragma once

#include "engine/base/enum_names.h"

namespace orvale {

/// The shape of a change over time. `Step` keeps the old value until the very end.
// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
BOOST_DESCRIBE_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                    InOutCubic, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InBounce, OutBounce,
                    InOutBounce)

/// Exactly 0 up to a ratio of 0 and exactly 1 from 1 on; the "back" eases overshoot in between.
float Eased(Ease ease, float ratio);

/// A knock that dies away: from 0 out to 1, then to and fro ever less, at rest again at a ratio of 1 after `swings`
/// swings. `elasticity` is how far a swing back passes the rest position, and `ease` shapes each swing.
float Punch(float ratio, int swings, float elasticity, Ease ease = Ease::OutQuad);

}  // namespace orvale
