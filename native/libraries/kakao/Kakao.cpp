#include "native/libraries/kakao/Kakao.h"

#include "native/android/kakao/KakaoAndroid.h"
#include "native/interfaces/IKakao.h"
#include "native/ios/kakao/KakaoiOS.h"
#include "native/libraries/kakao/events/KakaoEvent.h"

#include "app/VerbalooApp.h"
#include "runtime/types/OSType.h"

#include "platform/core/Trace.h"
#include "platform/fs/EncryptedLocalStore.h"
#include "platform/fs/File.h"
#include "platform/fs/FileIO.h"
#include "platform/system/Json.h"

#include <limits>

namespace native::libraries::kakao {

using events::KakaoEvent;
using platform::core::Function;
using platform::fs::EncryptedLocalStore;

namespace {

// The facade reacts to the wrapper's results before any caller's listener does.
constexpr int FacadePriority = std::numeric_limits<int>::max();

std::string textField(const platform::core::Value& record, const std::string& name)
{
    auto field = record.get(name);
    return field.isText() ? field.toText() : std::string();
}

}  // namespace

Kakao::Kakao()
{
    moveOldTokenFile();
    if (runtime::types::OSType::isAndroid()) {
        m_wrapper = android::kakao::KakaoAndroid::at();
    } else {
        m_wrapper = ios::kakao::KakaoiOS::at();
    }
}

Kakao::~Kakao() = default;

void Kakao::onMade()
{
    Object::onMade();
    listenToWrapper();
}

void Kakao::addEventListener(const std::string& type, const Function& listener, bool useCapture, int priority,
                             bool useWeakReference)
{
    if (m_wrapper) {
        m_wrapper->addEventListener(type, listener, useCapture, priority, useWeakReference);
    }
}

void Kakao::removeEventListener(const std::string& type, const Function& listener, bool useCapture)
{
    if (m_wrapper) {
        m_wrapper->removeEventListener(type, listener, useCapture);
    }
}

bool Kakao::dispatchEvent(const std::shared_ptr<platform::events::Event>& event)
{
    return m_wrapper && m_wrapper->dispatchEvent(event);
}

bool Kakao::hasEventListener(const std::string& type) const
{
    return m_wrapper && m_wrapper->hasEventListener(type);
}

bool Kakao::willTrigger(const std::string& type) const
{
    return m_wrapper && m_wrapper->willTrigger(type);
}

void Kakao::initialize(const std::string& first, const std::string& second, bool debugLog,
                       const std::optional<std::string>& extra)
{
    if (m_initialized || !m_wrapper) {
        return;
    }
    m_initialized = true;
    Tokens tokens = storedTokens();
    Function logFunction;
    if (debugLog) {
        logFunction = Function::of("app.log", [](const platform::core::Arguments& args) { app::log(args); });
    }
    auto iosWrapper = std::dynamic_pointer_cast<ios::kakao::KakaoiOS>(m_wrapper);
    if (extra && iosWrapper) {
        iosWrapper->initializeNotLogin(first, second, tokens.accessToken, tokens.refreshToken, logFunction, extra);
    } else {
        // The Android extension knows no "initializeNotLogin": there the extra text is not used.
        m_wrapper->initialize(first, second, tokens.accessToken, tokens.refreshToken, logFunction);
    }
    if (!tokens.accessToken.empty() && !tokens.refreshToken.empty()) {
        m_logined = true;
    }
}

void Kakao::login()
{
    if (m_wrapper) {
        m_wrapper->login();
    }
}

void Kakao::loadUserInfo()
{
    if (m_wrapper) {
        m_wrapper->loadUserInfo();
    }
}

void Kakao::loadFriends()
{
    if (m_wrapper) {
        m_wrapper->loadFriends();
    }
}

void Kakao::clearTokens()
{
    if (m_wrapper) {
        m_wrapper->clearTokens();
    }
}

void Kakao::sendMessage(const std::string& first, const std::string& second, const std::string& third)
{
    if (m_wrapper) {
        m_wrapper->sendMessage(first, second, third);
    }
}

void Kakao::logout()
{
    m_logined = false;
    if (m_wrapper) {
        m_wrapper->logout();
    }
    deleteRecord();
}

void Kakao::unregister()
{
    m_logined = false;
    if (m_wrapper) {
        m_wrapper->unregister();
    }
    deleteRecord();
}

void Kakao::remove(const std::shared_ptr<platform::events::Event>& /*event*/)
{
    if (authed()) {
        deleteRecord();
    }
}

bool Kakao::authed() const
{
    return EncryptedLocalStore::getText(KAKAO_STORAGE).has_value();
}

void Kakao::dispose()
{
    if (!m_wrapper) {
        return;
    }
    stopListening();
    auto wrapper = std::move(m_wrapper);
    m_wrapper.reset();
    wrapper->dispose();
}

void Kakao::moveOldTokenFile()
{
    auto file = platform::fs::File::applicationStorageDirectory()->resolvePath(KAKAO_STORAGE + "/" + OLD_TOKEN_FILE);
    if (!file->exists() || file->isDirectory()) {
        return;
    }
    try {
        std::string record = platform::fs::FileIO::readText(file->path());
        EncryptedLocalStore::setText(KAKAO_STORAGE, record);
        file->deleteFile();
    } catch (const platform::core::Error& error) {
        // The file stays where it is, so that no tokens are lost; the next start tries again.
        platform::core::traceLine("Kakao: the old token file could not be moved: " + error.message());
    }
}

Kakao::Tokens Kakao::storedTokens()
{
    auto text = EncryptedLocalStore::getText(KAKAO_STORAGE);
    if (!text) {
        return {};
    }
    try {
        auto record = platform::system::Json::parse(*text);
        if (!record.isRecord()) {
            return {};
        }
        return {textField(record, "accessToken"), textField(record, "refreshToken")};
    } catch (const platform::core::Error&) {
        platform::core::traceLine("Kakao: the stored token record is damaged; it counts as no tokens");
        return {};
    }
}

void Kakao::storeRecord(const std::string& record)
{
    try {
        EncryptedLocalStore::setText(KAKAO_STORAGE, record);
    } catch (const platform::core::Error& error) {
        platform::core::traceLine("Kakao: the token record could not be stored: " + error.message());
    }
}

void Kakao::deleteRecord()
{
    try {
        EncryptedLocalStore::removeItem(KAKAO_STORAGE);
    } catch (const platform::core::Error& error) {
        platform::core::traceLine("Kakao: the token record could not be deleted: " + error.message());
    }
}

void Kakao::listenToWrapper()
{
    if (!m_wrapper) {
        return;
    }
    m_wrapper->addEventListener(KakaoEvent::TOKEN_RECEIVED, Function::of(this, &Kakao::onTokenReceived), false,
                                FacadePriority);
    m_wrapper->addEventListener(KakaoEvent::LOGOUT_SUCCESS, Function::of(this, &Kakao::onRecordEnded), false,
                                FacadePriority);
    m_wrapper->addEventListener(KakaoEvent::UNREGISTER_SUCCESS, Function::of(this, &Kakao::onRecordEnded), false,
                                FacadePriority);
    m_wrapper->addEventListener(KakaoEvent::LOGIN_SUCCESS, Function::of(this, &Kakao::onLoginSuccess), false,
                                FacadePriority);
}

void Kakao::stopListening()
{
    m_wrapper->removeEventListener(KakaoEvent::LOGIN_SUCCESS, Function::of(this, &Kakao::onLoginSuccess));
    m_wrapper->removeEventListener(KakaoEvent::UNREGISTER_SUCCESS, Function::of(this, &Kakao::onRecordEnded));
    m_wrapper->removeEventListener(KakaoEvent::LOGOUT_SUCCESS, Function::of(this, &Kakao::onRecordEnded));
    m_wrapper->removeEventListener(KakaoEvent::TOKEN_RECEIVED, Function::of(this, &Kakao::onTokenReceived));
}

void Kakao::onTokenReceived(const std::shared_ptr<platform::events::Event>& event)
{
    auto result = std::dynamic_pointer_cast<KakaoEvent>(event);
    if (!result) {
        return;
    }
    storeRecord(result->data().toText());
    m_logined = true;
}

void Kakao::onLoginSuccess(const std::shared_ptr<platform::events::Event>& /*event*/)
{
    if (authed()) {
        m_logined = true;
    }
}

void Kakao::onRecordEnded(const std::shared_ptr<platform::events::Event>& /*event*/)
{
    deleteRecord();
}

}  // namespace native::libraries::kakao
