/*
 * Declares the listener that stands between the social service and the game. initFb has to run
 * before results can arrive; login and share results then go to four replaceable slots, while the
 * other notifications end in empty overrides.
 */
#pragma once

#include "engine/platform/SocialService.h"

#include <functional>
#include <string>

// The one listener of the social-network service. No screen installs its slots today; notifications
// flow to empty slots and do nothing.
class FacebookHelper : public engine::SocialListener {
public:
    static FacebookHelper* getInstance();

    void initFb();
    // A fixed answer: it does not depend on initFb having run or on a login.
    bool isActiveAPIFb() const { return true; }

    void onLogin(bool success, const std::string& message) override;
    void onSharedSuccess(const std::string& message) override;
    void onSharedFailed(const std::string& message) override;
    void onSharedCancel() override {}
    void onAPI(const std::string&, const std::string&) override {}
    void onPermission(bool, const std::string&) override {}
    void onFetchFriends(bool, const std::string&) override {}
    void onRequestInvitableFriends(const engine::SocialFriends&) override {}
    void onInviteFriendsWithInviteIdsResult(bool, const std::string&) override {}
    void onInviteFriendsResult(bool, const std::string&) override {}
    void onGetUserInfo(const engine::SocialUser&) override {}

    // Each slot holds one callback, so assigning a new one replaces the last. The string is the
    // service's message, passed on unchanged.
    std::function<void(std::string)> onLoginSuccess;
    std::function<void(std::string)> onLoginFailure;
    std::function<void(std::string)> onShareSuccess;
    std::function<void(std::string)> onShareFailure;

private:
    // Private, so getInstance is the way to obtain the object.
    FacebookHelper() = default;
    static FacebookHelper* instance;
};
