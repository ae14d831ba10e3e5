#pragma once

#include "native/interfaces/EventSource.h"
#include "native/interfaces/IKakao.h"

#include "runtime/basic/NativeExtensionBase.h"

#include "platform/core/Value.h"

#include <memory>
#include <optional>
#include <string>

namespace native::libraries::kakao {

// What the Android and iOS Kakao wrappers share: the context, created from the wrapper's extension id the
// first time it is read (again after dispose()), the native calls, and the status codes turned into
// KakaoEvents. Without a native side the wrapper writes one debug line per context it could not make and its
// calls do nothing.
class KakaoExtension : public interfaces::EventSource<interfaces::IKakao, runtime::basic::NativeExtensionBase> {
public:
    std::shared_ptr<platform::system::ExtensionContext> context() override;
    using NativeExtensionBase::context;

    void initialize(const std::string& first, const std::string& second, const std::string& accessToken = "",
                    const std::string& refreshToken = "", const platform::core::Function& logFunction = {}) override;
    void loadUserInfo() override;
    void loadFriends() override;
    void login() override;
    void logout() override;
    void sendMessage(const std::string& first, const std::string& second, const std::string& third = "") override;
    void unregister() override;
    void clearTokens() override;
    void dispose() override;

    const std::string& extensionID() const { return m_extensionID; }

protected:
    explicit KakaoExtension(std::string extensionID);

    void status(const std::string& code, const std::string& level) override;
    // The native function's answer; none without a context or when the call fails (a debug line says which).
    std::optional<platform::core::Value> callNative(const std::string& name, const platform::core::Arguments& args = {});
    virtual void onContextCreated() {}
    virtual void onDisposed() {}

private:
    // The result of a synchronous getter called right after its success code; none when it fails.
    platform::core::Value fetch(const std::string& getter);

    std::string m_extensionID;
    bool m_triedContext = false;
};

}  // namespace native::libraries::kakao
