#pragma once

#include "native/interfaces/EventSource.h"
#include "native/interfaces/IGree.h"

#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace native::libraries::gree {

class GreePlatform;

// The GREE platform service over GREE's own extension (GreePlatform). One operation at a time waits for a
// login: a later request (or login()) replaces it, and the replaced one fails at once with
// "GreeDataEvent/connect_fail" whose data is {"code": REQUEST_REPLACED, "message": ...} naming it. The stored
// arguments are shared by the operations that take the same kind. Made by the service registry; dispose()
// shuts the platform down.
class Gree final : public interfaces::EventSource<interfaces::IGree> {
public:
    Gree();
    ~Gree() override;
    void onMade() override;

    void achievementList(std::uint32_t start = 1, std::uint32_t end = 100) override;
    void achievementUnlock(const std::string& id) override;
    void friendsList(std::uint32_t start = 1, std::uint32_t end = 100) override;
    void initialize(const data::GreeInitData& data) override;
    void inviteDialogShow(const std::vector<std::string>& userIDs, const std::string& url = "",
                          const std::string& message = "") override;
    void leaderboardShow(const std::string& id) override;
    void leaderboradSetScore(const std::string& id, const std::string& score) override;
    void leaerboardList(std::uint32_t start = 1, std::uint32_t end = 100) override;
    void login(const platform::core::Function& done) override;
    void requestDialog() override;
    void shareDialog() override;
    void dispose() override;

    const std::shared_ptr<GreePlatform>& greePlatform() const { return m_platform; }

    // The image addresses of the share dialog by size ("640", "240", "75"); a setting.
    static const platform::core::Value& shareImageURLs();
    static void shareImageURLs(const platform::core::Value& value);

private:
    // Stores done as the waiting operation (failing the one it replaces) and runs it once the user is logged in.
    void waitForLogin(const std::string& name, const platform::core::Function& done);
    void runPending();
    void raise(const std::string& type, platform::core::Value data = nullptr);
    void onAnswer(const std::shared_ptr<platform::events::Event>& event);
    void onLoginAnswer(std::int32_t resultCode);

    void onLoggedIn();
    void startAchievementList();
    void startAchievementUnlock();
    void startFriendsList();
    void startLeaderboardList();
    void startSetScore();
    void startInviteDialog();
    void startRequestDialog();
    void startShareDialog();
    void startLeaderboardShow();

    std::shared_ptr<GreePlatform> m_platform;
    platform::core::Function m_pending;
    std::string m_pendingName;
    std::uint32_t m_start = 1;
    std::uint32_t m_end = 100;
    std::string m_leaderboardID;
    std::string m_score;
    std::vector<std::string> m_inviteUserIDs;
    std::string m_inviteURL;
    std::string m_inviteMessage;
    std::string m_achievementID;
};

}  // namespace native::libraries::gree
