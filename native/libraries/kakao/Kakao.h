#pragma once

#include "native/interfaces/IEventDispatcher.h"

#include "runtime/interfaces/IDisposable.h"

#include "platform/core/Object.h"

#include <memory>
#include <optional>
#include <string>

namespace native::interfaces {
class IKakao;
}

namespace native::libraries::kakao {

// The Kakao account service as callers use it: the platform's wrapper (KakaoAndroid on Android, KakaoiOS
// elsewhere) with the account's token record kept in the protected local store. Listeners given to the facade
// listen to the wrapper. Made by the service registry; after dispose() it is finished and does nothing.
class Kakao final : public platform::core::Object,
                    public interfaces::IEventDispatcher,
                    public runtime::interfaces::IDisposable {
public:
    static inline const std::string KAKAO_STORAGE = "KAKAO_STORAGE";
    // The plain token file of an earlier installation, inside the folder KAKAO_STORAGE of application storage.
    static inline const std::string OLD_TOKEN_FILE = "info.txt";

    // Moves an old token file into the protected store and chooses the wrapper.
    Kakao();
    ~Kakao() override;
    void onMade() override;

    void addEventListener(const std::string& type, const platform::core::Function& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false) override;
    void removeEventListener(const std::string& type, const platform::core::Function& listener,
                             bool useCapture = false) override;
    bool dispatchEvent(const std::shared_ptr<platform::events::Event>& event) override;
    bool hasEventListener(const std::string& type) const override;
    bool willTrigger(const std::string& type) const override;

    // Acts on its first call only. debugLog sends the wrapper's log lines to the app's log.
    void initialize(const std::string& first, const std::string& second, bool debugLog = false,
                    const std::optional<std::string>& extra = std::nullopt);
    void login();
    void loadUserInfo();
    void loadFriends();
    void clearTokens();
    void sendMessage(const std::string& first, const std::string& second, const std::string& third = "");
    // Both clear the logged-in flag and delete the token record at once, before the native side answers.
    void logout();
    void unregister();
    // Deletes the token record if one is stored.
    void remove(const std::shared_ptr<platform::events::Event>& event = nullptr);

    bool authed() const;
    bool logined() const { return m_logined; }
    bool isInitialized() const { return m_initialized; }
    const std::shared_ptr<interfaces::IKakao>& wrapper() const { return m_wrapper; }

    void dispose() override;

private:
    struct Tokens {
        std::string accessToken;
        std::string refreshToken;
    };

    static void moveOldTokenFile();
    static Tokens storedTokens();
    static void storeRecord(const std::string& record);
    static void deleteRecord();

    void listenToWrapper();
    void stopListening();
    void onTokenReceived(const std::shared_ptr<platform::events::Event>& event);
    void onLoginSuccess(const std::shared_ptr<platform::events::Event>& event);
    void onRecordEnded(const std::shared_ptr<platform::events::Event>& event);

    std::shared_ptr<interfaces::IKakao> m_wrapper;
    bool m_logined = false;
    bool m_initialized = false;
};

}  // namespace native::libraries::kakao
