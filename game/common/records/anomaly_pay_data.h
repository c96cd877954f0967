#pragma once

#include <string>

namespace orvale {

/// One reported anomaly as a line of the payslip.
struct AnomalyPayData {
    std::string locationNameRawText;
    std::string descriptionRawText;
    float basePay = 0;

    /// The reward for reporting it quickly: `pay` is `basePay` times this.
    float rate = 0;
    float pay = 0;

    /// Such as "x1.5".
    std::string GetRateText() const;
};

}  // namespace orvale
