#pragma once

#include "native/interfaces/IEventDispatcher.h"

#include "runtime/interfaces/IDisposable.h"

#include "platform/core/Function.h"

#include <string>

namespace native::interfaces {

// A platform wrapper of the Kakao account extension. Results come back as KakaoEvents named by status code.
class IKakao : public IEventDispatcher, public runtime::interfaces::IDisposable {
public:
    // Keeps the log function only while none is set, then calls the native "initialize".
    virtual void initialize(const std::string& first, const std::string& second, const std::string& accessToken = "",
                            const std::string& refreshToken = "", const platform::core::Function& logFunction = {}) = 0;
    virtual void loadUserInfo() = 0;
    virtual void loadFriends() = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual void sendMessage(const std::string& first, const std::string& second, const std::string& third = "") = 0;
    virtual void unregister() = 0;
    virtual void clearTokens() = 0;
};

}  // namespace native::interfaces
