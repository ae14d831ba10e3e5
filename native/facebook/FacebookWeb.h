/*
 * Lets code written against Facebook run where the extension is not used. Session queries answer
 * with constants, the overridden operations bypass the base's login and native calls, and
 * usesExtension() tells the base to make no context. Members without an override here, such as
 * loadFriends() and dispose(), still run the base's code.
 */
#pragma once

#include "native/facebook/Facebook.h"

namespace native::facebook {

// The desktop substitute: no extension; each operation writes its name to the debug output and does nothing
// more. No session is ever open, there is no token and the expiration is 0.
class FacebookWeb final : public Facebook {
public:
    bool openedSession() override { return false; }
    // No value at all, not an empty text, so a caller has to test the optional before reading it.
    std::optional<std::string> accessToken() override { return std::nullopt; }
    double expirationTimestamp() override { return 0; }
    void clear() override;
    // Default arguments follow the static type of the call, not the override: through a Facebook
    // pointer the base's defaults apply. Those repeated here and below must stay equal to the
    // base's.
    void initialize(const std::string& appID, const std::optional<std::vector<std::string>>& permissions = std::nullopt,
                    const std::optional<std::string>& urlSchemeSuffix = std::nullopt) override;
    void login() override;
    void loadUserInfo(const std::vector<std::string>& extraFields = {}) override;
    void loadFriendData(const std::string& id, const std::vector<std::string>& extraFields = {}) override;
    void loadOpenGraph(const std::string& path, const platform::core::Value& parameters = nullptr,
                       const std::string& method = "GET", const platform::core::Function& callback = {}) override;
    void inviteFriend(const std::optional<std::vector<std::string>>& friendIDs = std::nullopt,
                      const std::string& message = "You have people waiting to play with you, play with me now!",
                      const std::string& title = "Invite Friend") override;
    void bragToFriend(const std::optional<std::vector<std::string>>& friendIDs = std::nullopt,
                      const std::optional<std::string>& picture = std::nullopt,
                      const std::optional<std::string>& link = std::nullopt,
                      const std::string& name = "Checkout my Friend Smash greatness!",
                      const std::string& caption = "Come smash me back!",
                      const std::string& description = "I just smashed you! Can you beat my score?") override;
    void post(const std::optional<std::string>& picture = std::nullopt,
              const std::optional<std::string>& link = std::nullopt, const std::string& name = "Hollowfen",
              const std::string& caption = "This is Amazing Game!",
              const std::string& description = "Play with me!") override;

protected:
    // Takes effect only once construction has reached this class: a call from the base's
    // constructor would still get the base's true.
    bool usesExtension() const override { return false; }
};

}  // namespace native::facebook
