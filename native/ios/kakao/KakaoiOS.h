#pragma once

#include "native/libraries/kakao/KakaoExtension.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::events {
class Event;
}

namespace native::ios::kakao {

namespace testing {
// Disposes the wrapper and drops it; the next at() makes a new one.
void resetKakaoiOS();
}  // namespace testing

// The iOS Kakao extension (also the wrapper of every platform that is not Android). One instance for the whole
// run, made by at(). While it has a context it hands the application's "kakao..." invocation URLs to the
// native side.
class KakaoiOS final : public libraries::kakao::KakaoExtension {
    struct Enforcer;

public:
    static inline const std::string EXTENSION_ID = "kr.quillvane.extension.KakaoiOS";

    explicit KakaoiOS(Enforcer);

    static const std::shared_ptr<KakaoiOS>& at();

    void initializeNotLogin(const std::string& first, const std::string& second, const std::string& accessToken = "",
                            const std::string& refreshToken = "", const platform::core::Function& logFunction = {},
                            const std::optional<std::string>& extra = std::nullopt);
    // Logs in as a guest (native "loginGuest").
    void loginGuest();

protected:
    void onContextCreated() override;
    void onDisposed() override;

private:
    void onInvoke(const std::shared_ptr<platform::events::Event>& event);
};

}  // namespace native::ios::kakao
