/*
 * Each call looks up the static Java method anew by name and signature and reaches it only if the
 * lookup finds one.
 */
#include "game/services/notification/LocalNotification.h"

#include "engine/base/JniBridge.h"

const char* const LocalNotification::hostClass = "org/ostrevan/game/AppActivity";

void LocalNotification::show(const std::string& text, int delaySeconds, int id) {
    auto& bridge = engine::JniBridge::shared();
    // The signature fixes the argument order: text, delay, id; the list passed below must follow
    // it.
    const auto method =
        bridge.getStaticMethodInfo(hostClass, "showLocalNotification", "(Ljava/lang/String;II)V");
    if (!method) {
        return;
    }
    bridge.callStaticVoidMethod(*method, {text, delaySeconds, id});
}

void LocalNotification::cancel(int id) {
    auto& bridge = engine::JniBridge::shared();
    const auto method = bridge.getStaticMethodInfo(hostClass, "cancelLocalNotification", "(I)V");
    if (!method) {
        return;
    }
    bridge.callStaticVoidMethod(*method, {id});
}
