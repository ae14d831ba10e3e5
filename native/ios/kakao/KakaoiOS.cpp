/*
 * Keeps one shared wrapper for the Kakao extension and feeds it the URLs the application is
 * invoked with. at() makes the wrapper on first use, and requests go to the native side through
 * callNative. From onContextCreated until onDisposed, onInvoke listens to the application and
 * passes matching URLs on.
 */
#include "native/ios/kakao/KakaoiOS.h"

#include "platform/system/InvokeEvent.h"
#include "platform/system/NativeApplication.h"

namespace native::ios::kakao {

using platform::core::Function;
using platform::system::InvokeEvent;
using platform::system::NativeApplication;

// Defined only here, so that code elsewhere cannot build an Enforcer and at() stays the one place
// that makes the wrapper, although the constructor is public.
struct KakaoiOS::Enforcer {};

namespace {

std::shared_ptr<KakaoiOS>& instanceSlot()
{
    static std::shared_ptr<KakaoiOS> instance;
    return instance;
}

}  // namespace

KakaoiOS::KakaoiOS(Enforcer) : KakaoExtension(EXTENSION_ID) {}

const std::shared_ptr<KakaoiOS>& KakaoiOS::at()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = platform::core::make<KakaoiOS>(Enforcer{});
    }
    return instance;
}

void KakaoiOS::initializeNotLogin(const std::string& first, const std::string& second, const std::string& accessToken,
                                  const std::string& refreshToken, const Function& logFunction,
                                  const std::optional<std::string>& extra)
{
    logFunc(logFunction);
    // A missing extra still goes along as a null value, so that the native call has five arguments
    // in fixed positions.
    callNative("initializeNotLogin",
               {first, second, accessToken, refreshToken, extra ? platform::core::Value(*extra) : platform::core::Value()});
}

void KakaoiOS::loginGuest()
{
    callNative("loginGuest");
}

void KakaoiOS::onContextCreated()
{
    NativeApplication::nativeApplication()->addEventListener(InvokeEvent::INVOKE, Function::of(this, &KakaoiOS::onInvoke));
}

void KakaoiOS::onDisposed()
{
    NativeApplication::nativeApplication()->removeEventListener(InvokeEvent::INVOKE,
                                                                Function::of(this, &KakaoiOS::onInvoke));
}

void KakaoiOS::onInvoke(const std::shared_ptr<platform::events::Event>& event)
{
    auto invocation = std::dynamic_pointer_cast<InvokeEvent>(event);
    if (!invocation || invocation->arguments().empty() || !invocation->arguments().front().isText()) {
        return;
    }
    const std::string url = invocation->arguments().front().toText();
    if (url.rfind("kakao", 0) == 0) {
        callNative("handleURL", {url});
    }
}

namespace testing {

void resetKakaoiOS()
{
    auto& instance = instanceSlot();
    if (instance) {
        instance->dispose();
        instance.reset();
    }
}

}  // namespace testing

}  // namespace native::ios::kakao
