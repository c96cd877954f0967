/*
 * Writes the rate with exactly one decimal in the current culture's format.
 */
#include "game/common/records/anomaly_pay_data.h"

#include "engine/system/culture.h"

namespace orvale {

std::string AnomalyPayData::GetRateText() const {
    return "x" + Culture::Current().Format(rate, {.leastDecimals = 1, .mostDecimals = 1, .isGrouped = true});
}

}  // namespace orvale
