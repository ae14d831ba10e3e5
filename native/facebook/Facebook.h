#pragma once

#include "native/facebook/utils/NativeFunctionExecutor.h"

#include "runtime/basic/NativeExtensionBase.h"

#include "platform/core/Function.h"
#include "platform/core/Value.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace native::facebook {

namespace testing {
// Disposes the wrapper and forgets it, so that the next to() builds one for the system reported then.
void resetFacebook();
}  // namespace testing

// The social network's login, graph requests and dialogs over the app's own extension EXTENSION_ID. Facebook::to()
// is a Facebook on iOS and Android and a FacebookWeb elsewhere; a second construction throws. Requests and
// dialogs wait for a login, one at a time: a later request or login() replaces the waiting one, which then fails
// at once with a "fault" (code REQUEST_REPLACED). Replies come back as statuses named by the request's callback
// name, unique to it, and become "result" or "fault" events. Without a native side the wrapper has no context,
// listens to nothing and its calls do nothing (a debug line says so when a login would be needed).
class Facebook : public runtime::basic::NativeExtensionBase {
public:
    static inline const std::string EXTENSION_ID = "kr.quillvane.extension.Facebook";
    static inline const std::string SINGLETON_ERROR =
        "This is a singleton, use getInstance(), do not call the constructor directly.";
    static inline const std::string USER_FIELDS =
        "id,name,picture,bio,education,first_name,gender,hometown,languages,location,last_name,link,locale,"
        "timezone,updated_time,verified";
    static inline const std::string FRIEND_FIELDS = "id,name,picture";

    Facebook();
    ~Facebook() override;
    void onMade() override;

    static bool isSupported() { return true; }
    static const std::shared_ptr<Facebook>& to();

    virtual bool openedSession();
    virtual std::optional<std::string> accessToken();
    virtual double expirationTimestamp();
    virtual void clear();
    // First call only.
    virtual void initialize(const std::string& appID,
                            const std::optional<std::vector<std::string>>& permissions = std::nullopt,
                            const std::optional<std::string>& urlSchemeSuffix = std::nullopt);
    virtual void login();
    virtual void loadUserInfo(const std::vector<std::string>& extraFields = {});
    virtual void loadFriends(const std::vector<std::string>& extraFields = {});
    virtual void loadFriendData(const std::string& id, const std::vector<std::string>& extraFields = {});
    // The callback receives the reply object. A method other than "GET", "POST" and "DELETE" drops the request.
    virtual void loadOpenGraph(const std::string& path, const platform::core::Value& parameters = nullptr,
                               const std::string& method = "GET", const platform::core::Function& callback = {});
    virtual void inviteFriend(const std::optional<std::vector<std::string>>& friendIDs = std::nullopt,
                              const std::string& message = "You have people waiting to play with you, play with me now!",
                              const std::string& title = "Invite Friend");
    virtual void bragToFriend(const std::optional<std::vector<std::string>>& friendIDs = std::nullopt,
                              const std::optional<std::string>& picture = std::nullopt,
                              const std::optional<std::string>& link = std::nullopt,
                              const std::string& name = "Checkout my Friend Smash greatness!",
                              const std::string& caption = "Come smash me back!",
                              const std::string& description = "I just smashed you! Can you beat my score?");
    virtual void post(const std::optional<std::string>& picture = std::nullopt,
                      const std::optional<std::string>& link = std::nullopt, const std::string& name = "Hollowfen",
                      const std::string& caption = "This is Amazing Game!",
                      const std::string& description = "Play with me!");

    // Stops listening to invocations and releases the context.
    void dispose() override;

    bool isInitialized() const { return m_initialized; }
    const std::vector<std::string>& permissions() const { return m_permissions; }
    bool hasCallback(const std::string& name) const { return m_callbacks.count(name) != 0; }

protected:
    void status(const std::string& code, const std::string& level) override;
    // False for the desktop substitute, which makes no context.
    virtual bool usesExtension() const { return true; }

private:
    enum class LoginAnswer { None, Login, Gate };

    std::optional<platform::core::Value> callNative(const std::string& name, const platform::core::Arguments& args = {});
    // False, with a debug line, without a native side.
    bool canLogin();
    void openLogin(LoginAnswer answer);
    void onLoginStatus(const std::string& code, const std::string& level);
    void answerLogin(LoginAnswer answer, bool success, bool cancelled, const std::optional<std::string>& error);
    // Runs the call at once with an open session, otherwise keeps it (named for its fault) until a login answers.
    void gate(const std::string& name, const std::shared_ptr<utils::NativeFunctionExecutor>& call);
    // Drops the waiting request and gives its name.
    std::string takePendingRequest();
    void raiseReplaced(const std::string& name);
    void graphRequestStep(const std::string& path, const platform::core::Value& parameters, const std::string& method,
                          const platform::core::Function& callback);
    void dialogStep(const std::string& dialogName, const platform::core::Value& parameters,
                    const platform::core::Function& callback, bool allowNativeInterface);
    void dialog(const std::string& dialogName, const platform::core::Value& parameters, bool allowNativeInterface);
    std::string registerCallback(const platform::core::Function& callback);
    void onReply(const std::string& name, const std::string& level);

    void onSessionAlreadyOpen();
    void onUserReply(const platform::core::Value& reply);
    void onFriendsReply(const platform::core::Value& reply);
    void onDialogReply(const platform::core::Value& reply);
    void onInvoke(const std::shared_ptr<platform::events::Event>& event);
    void raiseResult(const platform::core::Value& data = nullptr);
    void raiseFault(const std::optional<std::string>& message, bool cancelled = false);

    bool m_initialized = false;
    std::vector<std::string> m_permissions;
    LoginAnswer m_pendingAnswer = LoginAnswer::None;
    std::shared_ptr<utils::NativeFunctionExecutor> m_pendingRequest;
    std::string m_pendingName;
    std::uint64_t m_callbackCount = 0;
    std::map<std::string, platform::core::Function> m_callbacks;
};

}  // namespace native::facebook
