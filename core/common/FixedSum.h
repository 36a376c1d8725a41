#pragma once

#include "common/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tvx {

// A running sum kept in ten-thousandths, as a fixed-point currency would:
// every value is taken to four decimals (half to even) before it is added,
// so list totals do not pick up binary noise. Non-finite values are skipped.
class FixedSum {
public:
    void add(double v)
    {
        if (v == 0.0 || !std::isfinite(v))
            return;
        constexpr double limit = 9.0e14; // stays well inside 64 bits
        const double scaled = std::clamp(bankersRound(v * 10000.0), -limit, limit);
        sum_ += static_cast<std::int64_t>(scaled);
    }
    double value() const { return static_cast<double>(sum_) / 10000.0; }

private:
    std::int64_t sum_ = 0;
};

} // namespace tvx
