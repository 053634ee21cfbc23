/*
 * Polls for due reminders once a second through the main scheduler and shows the text of each as a
 * notice on the page.
 */
#include "engine/platform/web/BrowserReminders.h"

#include "engine/base/DesktopNotificationHost.h"
#include "engine/base/Scheduler.h"
#include "engine/base/WallClock.h"
#include "engine/platform/web/BrowserPage.h"

namespace engine {
namespace {

const char kKey[] = "browser-reminders";

} // namespace

void BrowserReminders::start() {
    Scheduler::main().schedule(kKey, kKey, 1.0f, [](float) {
        // Several reminders can come due within one tick; each gets its own notice, in the order
        // takeDue() returns them.
        for (const auto& due : DesktopNotificationHost::takeDue(WallClock::current().now())) {
            BrowserPage::showNotice(due.text);
        }
    });
}

} // namespace engine
