#pragma once

#include <cstdint>

#include "engine/base/enum_names.h"

namespace orvale {

BOOST_DEFINE_FIXED_ENUM_CLASS(AnomalyType, int32_t, Disappearance, Movement, GrowthShrink, Replacement, Extra,
                              OpenClose, Intruder, Orb, CameraMalfunction, Other)

/// The views in which an anomaly can be seen. `Infrared` and `Thermography` also name the two special views.
BOOST_DEFINE_FIXED_ENUM_CLASS(AnomalyDisplayType, int32_t, All, Infrared, Normal, Thermography, ExceptThermography)

/// The co-op player whom an anomaly is meant for.
BOOST_DEFINE_FIXED_ENUM_CLASS(AnomalyTargetRole, int32_t, Host, Guest)

constexpr bool IsShownIn(AnomalyDisplayType type, bool isInfraredMode, bool isThermographyMode) {
    switch (type) {
        case AnomalyDisplayType::Infrared: return isInfraredMode;
        case AnomalyDisplayType::Normal: return !isInfraredMode && !isThermographyMode;
        case AnomalyDisplayType::Thermography: return isThermographyMode;
        case AnomalyDisplayType::ExceptThermography: return !isThermographyMode;
        default: return true;
    }
}

}  // namespace orvale
