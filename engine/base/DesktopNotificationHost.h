#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class JniBridge;

// The desktop's stand-in for the host activity's local notifications. It implements the two host
// methods on the bridge, keeps at most one pending notification per id (a new one replaces it) in
// the settings store so they survive a restart, and hands out the ones that are due.
class DesktopNotificationHost {
public:
    struct Pending {
        int id;
        std::int64_t dueTime; // Unix seconds
        std::string text;
    };

    // Registers "showLocalNotification" "(Ljava/lang/String;II)V" and "cancelLocalNotification"
    // "(I)V" on `className`.
    static void install(JniBridge& bridge, const std::string& className);

    static void schedule(const std::string& text, int delaySeconds, int id);
    static void cancel(int id);
    // Every pending notification, soonest first.
    static std::vector<Pending> pending();
    // Removes and returns the ones due at `now` (Unix seconds), soonest first.
    static std::vector<Pending> takeDue(std::int64_t now);
};

} // namespace engine
