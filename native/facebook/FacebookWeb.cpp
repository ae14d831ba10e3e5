/*
 * Replaces the wrapper's operations with bodies that write one debug line and return. They ignore
 * their arguments, open no login, leave no request waiting and raise no "result" or "fault" event.
 */
#include "native/facebook/FacebookWeb.h"

#include "platform/core/Trace.h"

namespace native::facebook {

using platform::core::trace;

void FacebookWeb::clear()
{
    trace("clear");
}

// The base version is not called, so the app ID and permissions are not kept and isInitialized()
// does not turn true through this call.
void FacebookWeb::initialize(const std::string&, const std::optional<std::vector<std::string>>&,
                             const std::optional<std::string>&)
{
    trace("initialize");
}

void FacebookWeb::login()
{
    trace("login");
}

void FacebookWeb::loadUserInfo(const std::vector<std::string>&)
{
    trace("loadUserInfo");
}

void FacebookWeb::loadFriendData(const std::string&, const std::vector<std::string>&)
{
    trace("loadFriendData");
}

// The callback is neither registered nor run, so a caller must not wait for it before going on.
void FacebookWeb::loadOpenGraph(const std::string&, const platform::core::Value&, const std::string&,
                                const platform::core::Function&)
{
    trace("loadOpenGraph");
}

void FacebookWeb::inviteFriend(const std::optional<std::vector<std::string>>&, const std::string&, const std::string&)
{
    trace("inviteFriend");
}

void FacebookWeb::bragToFriend(const std::optional<std::vector<std::string>>&, const std::optional<std::string>&,
                               const std::optional<std::string>&, const std::string&, const std::string&,
                               const std::string&)
{
    trace("brag");
}

void FacebookWeb::post(const std::optional<std::string>&, const std::optional<std::string>&, const std::string&,
                       const std::string&, const std::string&)
{
    trace("post");
}

}  // namespace native::facebook
