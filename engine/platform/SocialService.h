#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// What the social network tells about friends and the player; the game reads none of it.
struct SocialFriends {
    std::vector<std::string> names;
};
struct SocialUser {
    std::string name;
};

// The one listener of the social-network service; every call arrives on the main thread.
class SocialListener {
public:
    virtual ~SocialListener() = default;
    virtual void onLogin(bool success, const std::string& message) = 0;
    virtual void onSharedSuccess(const std::string& message) = 0;
    virtual void onSharedFailed(const std::string& message) = 0;
    virtual void onSharedCancel() = 0;
    virtual void onAPI(const std::string& tag, const std::string& result) = 0;
    virtual void onPermission(bool granted, const std::string& message) = 0;
    virtual void onFetchFriends(bool ok, const std::string& message) = 0;
    virtual void onRequestInvitableFriends(const SocialFriends& friends) = 0;
    virtual void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) = 0;
    virtual void onInviteFriendsResult(bool ok, const std::string& message) = 0;
    virtual void onGetUserInfo(const SocialUser& user) = 0;
};

// The game only initialises the social network; it offers no login or sharing.
class SocialService {
public:
    virtual ~SocialService() = default;
    virtual void init(SocialListener* listener) = 0;

    static SocialService& shared();
    static void install(std::unique_ptr<SocialService> service);
};

// The desktop stand-in: keeps its listener and never calls it, as no request is ever made.
class SandboxSocialNetwork : public SocialService {
public:
    void init(SocialListener* listener) override { listener_ = listener; }
    SocialListener* listener() const { return listener_; }

private:
    SocialListener* listener_ = nullptr;
};

} // namespace engine
