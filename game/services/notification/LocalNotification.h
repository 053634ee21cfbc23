#pragma once

#include <string>

// Schedules and withdraws the device's local notifications through two static methods of the host
// activity. A host without them: the calls return without effect.
class LocalNotification {
public:
    // The host activity's class, as the bridge knows it.
    static const char* const hostClass;

    // Shows `text` in `delaySeconds` seconds under `id`; a new one under the same id replaces it.
    static void show(const std::string& text, int delaySeconds, int id);
    static void cancel(int id);
};
