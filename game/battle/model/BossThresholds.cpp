/*
 * Scans upward for an unpassed threshold: on a new boss, three calls with 35 return 1, 2, then 3.
 */
#include "game/battle/model/BossThresholds.h"

int BossThresholds::pass(float percent) {
    for (int i = 0; i < static_cast<int>(percents.size()); ++i) {
        if (!passed[i] && percents[i] > percent) {
            passed[i] = true;
            return i;
        }
    }
    return -1;
}
