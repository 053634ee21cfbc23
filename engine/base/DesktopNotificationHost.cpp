/*
 * Keeps pending notifications as entries in the shared settings store, one key per id, and holds
 * no state of its own. The bridge handlers forward to schedule and cancel, pending rebuilds the
 * list from the store, and takeDue removes what it returns so that an entry is handed out once.
 */
#include "engine/base/DesktopNotificationHost.h"

#include "engine/base/JniBridge.h"
#include "engine/base/SettingsStore.h"
#include "engine/base/WallClock.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

const std::string keyPrefix = "host_notification_";

std::string keyOf(int id) {
    return keyPrefix + std::to_string(id);
}

// Stored as "<due time>\n<text>".
std::optional<DesktopNotificationHost::Pending> decode(const std::string& key, const std::string& value) {
    const auto newline = value.find('\n');
    try {
        const int id = std::stoi(key.substr(keyPrefix.size()));
        const std::int64_t due = std::stoll(value.substr(0, newline));
        if (newline == std::string::npos) {
            return std::nullopt;
        }
        // Splitting at the first newline only lets the text contain newlines itself.
        return DesktopNotificationHost::Pending{id, due, value.substr(newline + 1)};
    } catch (const std::exception&) {
        // Reached when the id or the time is not a number or is out of range.
        return std::nullopt;
    }
}

} // namespace

void DesktopNotificationHost::install(JniBridge& bridge, const std::string& className) {
    bridge.registerStaticMethod(className, "showLocalNotification", "(Ljava/lang/String;II)V",
                                [](const std::vector<JniArgument>& arguments) {
                                    // The order follows the signature: text, delay in seconds, id.
                                    // The bridge checks argument count and types before calling,
                                    // so these reads match.
                                    schedule(std::get<std::string>(arguments[0]),
                                             std::get<std::int32_t>(arguments[1]),
                                             std::get<std::int32_t>(arguments[2]));
                                });
    bridge.registerStaticMethod(
        className, "cancelLocalNotification", "(I)V",
        [](const std::vector<JniArgument>& arguments) { cancel(std::get<std::int32_t>(arguments[0])); });
}

void DesktopNotificationHost::schedule(const std::string& text, int delaySeconds, int id) {
    // A negative delay counts as zero: -5 at time 1000 is stored as 1000 and is due at once.
    const std::int64_t due = WallClock::current().now() + std::max(delaySeconds, 0);
    SettingsStore::shared().setString(keyOf(id), std::to_string(due) + "\n" + text);
}

void DesktopNotificationHost::cancel(int id) {
    SettingsStore::shared().remove(keyOf(id));
}

std::vector<DesktopNotificationHost::Pending> DesktopNotificationHost::pending() {
    std::vector<Pending> result;
    auto& store = SettingsStore::shared();
    for (const std::string& key : store.keysWithPrefix(keyPrefix)) {
        if (auto entry = decode(key, store.getString(key, ""))) {
            result.push_back(*entry);
        }
    }
    // The sort is not stable, so entries due at the same second come in no particular order.
    std::sort(result.begin(), result.end(),
              [](const Pending& a, const Pending& b) { return a.dueTime < b.dueTime; });
    return result;
}

std::vector<DesktopNotificationHost::Pending> DesktopNotificationHost::takeDue(std::int64_t now) {
    std::vector<Pending> due;
    // The list is a separate copy, so cancelling an entry inside the loop does not disturb the
    // iteration.
    for (const Pending& entry : pending()) {
        if (entry.dueTime <= now) {
            cancel(entry.id);
            due.push_back(entry);
        }
    }
    return due;
}

} // namespace engine
