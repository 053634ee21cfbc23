/*
 * Registers one shared object with the social service and passes login and share results on to
 * whichever callback slots are filled. An empty slot is tested for first, since calling an empty
 * std::function throws.
 */
#include "game/services/FacebookHelper.h"

FacebookHelper* FacebookHelper::instance = nullptr;

FacebookHelper* FacebookHelper::getInstance() {
    if (!instance) {
        instance = new FacebookHelper();
    }
    return instance;
}

void FacebookHelper::initFb() {
    engine::SocialService::shared().init(this);
}

void FacebookHelper::onLogin(bool success, const std::string& message) {
    const auto& slot = success ? onLoginSuccess : onLoginFailure;
    if (slot) {
        slot(message);
    }
}

void FacebookHelper::onSharedSuccess(const std::string& message) {
    if (onShareSuccess) {
        onShareSuccess(message);
    }
}

void FacebookHelper::onSharedFailed(const std::string& message) {
    if (onShareFailure) {
        onShareFailure(message);
    }
}
