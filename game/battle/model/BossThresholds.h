#pragma once

#include <array>

// The hit-point thresholds at which a boss reacts and changes stage, each passed once. One hit passes
// at most one of them.
class BossThresholds {
public:
    // The position (0 for 20 percent up to 3 for 80 percent) of the lowest threshold not yet passed
    // that lies above `percent`, now marked passed; -1 when there is none.
    int pass(float percent);

private:
    static constexpr std::array<float, 4> percents{20, 40, 60, 80};
    std::array<bool, 4> passed{};
};
