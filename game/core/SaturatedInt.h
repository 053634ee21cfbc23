#pragma once

#include <algorithm>
#include <climits>

// Balances, hit points and damage are ints: sums and products that leave their range stop at its
// end instead of wrapping round to the other sign.
inline int saturatedInt(long double value) {
    return static_cast<int>(std::clamp<long double>(value, INT_MIN, INT_MAX));
}
