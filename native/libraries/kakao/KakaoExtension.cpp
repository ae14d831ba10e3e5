#include "native/libraries/kakao/KakaoExtension.h"

#include "native/libraries/kakao/events/KakaoEvent.h"

#include "platform/core/Trace.h"
#include "platform/system/ExtensionContext.h"

#include <utility>

namespace native::libraries::kakao {

using events::KakaoEvent;
using platform::core::Value;

KakaoExtension::KakaoExtension(std::string extensionID) : m_extensionID(std::move(extensionID)) {}

std::shared_ptr<platform::system::ExtensionContext> KakaoExtension::context()
{
    if (!hasContext() && !m_triedContext) {
        m_triedContext = true;
        auto created = platform::system::ExtensionContext::createExtensionContext(m_extensionID, "");
        if (!created) {
            platform::core::trace("Kakao: no native side for", m_extensionID, "- Kakao accounts are not available");
            return nullptr;
        }
        NativeExtensionBase::context(created);
        onContextCreated();
    }
    return NativeExtensionBase::context();
}

void KakaoExtension::initialize(const std::string& first, const std::string& second, const std::string& accessToken,
                                const std::string& refreshToken, const platform::core::Function& logFunction)
{
    logFunc(logFunction);
    callNative("initialize", {first, second, accessToken, refreshToken});
}

void KakaoExtension::loadUserInfo()
{
    callNative("loadUserInfo");
}

void KakaoExtension::loadFriends()
{
    callNative("loadFriends");
}

void KakaoExtension::login()
{
    callNative("login");
}

void KakaoExtension::logout()
{
    callNative("logout");
}

void KakaoExtension::sendMessage(const std::string& first, const std::string& second, const std::string& third)
{
    callNative("sendMessage", {first, second, third});
}

void KakaoExtension::unregister()
{
    callNative("unregister");
}

void KakaoExtension::clearTokens()
{
    callNative("clearTokens");
}

void KakaoExtension::dispose()
{
    NativeExtensionBase::dispose();
    m_triedContext = false;
    onDisposed();
}

void KakaoExtension::status(const std::string& code, const std::string& level)
{
    showStatus(code, level);
    if (!KakaoEvent::isKakaoCode(code)) {
        return;
    }
    Value data = level;
    if (code == KakaoEvent::LOAD_USER_INFO_SUCCESS) {
        data = fetch("getUserInfo");
    } else if (code == KakaoEvent::LOAD_FRIENDS_SUCCESS) {
        data = fetch("getFriends");
    }
    dispatchEvent(platform::core::make<KakaoEvent>(code, data));
}

std::optional<Value> KakaoExtension::callNative(const std::string& name, const platform::core::Arguments& args)
{
    auto extension = context();
    return extension ? extension->callOrLog("Kakao", name, args) : std::nullopt;
}

Value KakaoExtension::fetch(const std::string& getter)
{
    auto answer = callNative(getter);
    return answer ? *answer : Value(nullptr);
}

}  // namespace native::libraries::kakao
