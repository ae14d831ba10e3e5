#pragma once

#include "native/interfaces/IEventDispatcher.h"

#include "runtime/interfaces/IDisposable.h"

#include <string>
#include <vector>

namespace native::interfaces {

// A social-network service as the service registry holds it. Nothing implements it yet (the Facebook wrapper
// has its own accessor); the names, `accessTocken` included, are the system's own.
class IFacebook : public IEventDispatcher, public runtime::interfaces::IDisposable {
public:
    virtual std::string accessTocken() const = 0;
    virtual void getFriends() = 0;
    virtual std::string getProfilePhotoURL(const std::string& id) = 0;
    virtual void getUserInfo() = 0;
    virtual void initialize(const std::string& appID) = 0;
    virtual void login(const std::vector<std::string>& permissions) = 0;
    virtual void logout() = 0;
};

}  // namespace native::interfaces
