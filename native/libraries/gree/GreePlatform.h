#pragma once

#include "platform/core/Value.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::system {
class ExtensionContext;
}

namespace native::libraries::gree {

// One answer of GREE's platform: the kind of call it answers, its result code and, for loads, the value
// objects. An answer whose text could not be read is `malformed` and has no values.
class GreePlatformEvent final : public platform::events::Event {
public:
    static inline const std::string ANSWER = "greePlatformAnswer";

    GreePlatformEvent(std::string kind, std::int32_t resultCode, platform::core::Value values, bool malformed = false);

    const std::string& kind() const { return m_kind; }
    std::int32_t resultCode() const { return m_resultCode; }
    const platform::core::Value& values() const { return m_values; }
    bool malformed() const { return m_malformed; }

    [[nodiscard]] std::shared_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;

private:
    std::string m_kind;
    std::int32_t m_resultCode = 0;
    platform::core::Value m_values;
    bool m_malformed = false;
};

// GREE's own platform extension, reached through the native bridge as EXTENSION_ID. Asynchronous calls are
// answered by a status whose code is the call's kind and whose level is a JSON object {"result": code,
// "values": [...]}; each answer is sent on as a GreePlatformEvent. The context is made on first use; without a
// native side one debug line says so, calls do nothing and the user is never authorised.
class GreePlatform final : public platform::events::EventDispatcher {
public:
    static inline const std::string EXTENSION_ID = "kr.quillvane.bridge.GreePlatform";

    static constexpr std::int32_t FAILED = 0;
    static constexpr std::int32_t SUCCEEDED = 1;
    static constexpr std::int32_t CANCELLED = 2;
    static constexpr std::int32_t DIALOG_OPENED = 4096;
    static constexpr std::int32_t DIALOG_CLOSED = 4097;
    static constexpr std::int32_t DASHBOARD_LEADERBOARD_DETAILS = 2;

    static inline const std::string LOGIN = "login";
    static inline const std::string LOAD_ACHIEVEMENTS = "loadAchievements";
    static inline const std::string UNLOCK_ACHIEVEMENT = "unlockAchievement";
    static inline const std::string LOAD_FRIENDS = "loadFriends";
    static inline const std::string LOAD_LEADERBOARDS = "loadLeaderboards";
    static inline const std::string CREATE_SCORE = "createScore";
    static inline const std::string SHOW_INVITE_DIALOG = "showInviteDialog";
    static inline const std::string SHOW_REQUEST_DIALOG = "showRequestDialog";
    static inline const std::string SHOW_SHARE_DIALOG = "showShareDialog";

    ~GreePlatform() override;

    // The key and secret go to the platform as they are and are never written anywhere else.
    void initialize(const std::string& appID, const std::string& appName, const std::string& key,
                    const std::string& secret, const platform::core::Value& params);
    bool isAuthorized();
    void login();
    void loadAchievements(std::uint32_t start, std::uint32_t end);
    void unlockAchievement(const std::string& id);
    // The local user's id; none when the platform has no local user.
    std::optional<std::string> localUserID();
    void loadFriends(const std::string& userID, std::uint32_t start, std::uint32_t end);
    void loadLeaderboards(std::uint32_t start, std::uint32_t end);
    void createScore(const std::string& leaderboardID, const std::string& score);
    void showDashboard(std::int32_t kind, const platform::core::Value& params);
    void showInviteDialog(const std::string& message, const std::string& url, const platform::core::Value& userIDs);
    void showRequestDialog(const platform::core::Value& params);
    void showShareDialog(const std::string& message, const platform::core::Value& image, const std::string& imageURLs);
    // Shuts the platform down and releases the context.
    void shutdown();

private:
    std::shared_ptr<platform::system::ExtensionContext> context();
    std::optional<platform::core::Value> call(const std::string& name, const platform::core::Arguments& args = {});
    void onStatus(const std::shared_ptr<platform::events::Event>& event);

    std::shared_ptr<platform::system::ExtensionContext> m_context;
    bool m_triedContext = false;
};

}  // namespace native::libraries::gree
