/*
 * Runs GREE requests behind a login. A request stores its arguments in members and hands a start
 * method to waitForLogin, which runs it at once when the user is authorized and otherwise asks the
 * platform to log in. The platform's answers come back through onAnswer: a login answer runs or
 * drops the waiting operation, other answers become GreeDataEvents. The start methods read the
 * members only when they run, so a request must store its arguments before it calls waitForLogin.
 */
#include "native/libraries/gree/Gree.h"

#include "native/libraries/gree/GreePlatform.h"
#include "native/libraries/gree/data/GreeResultData.h"
#include "native/libraries/gree/events/GreeDataEvent.h"
#include "native/interfaces/ReplacedRequest.h"

#include "platform/system/Json.h"

namespace native::libraries::gree {

using events::GreeDataEvent;
using platform::core::Function;
using platform::core::Value;

namespace {

// Made on first use and shared by the whole process; the setter replaces it as a whole, not key by
// key.
Value& shareImageSetting()
{
    static Value urls = Value::record({{"640", "https://www.quillvane.kr/share/image_640.png"},
                                       {"240", "https://www.quillvane.kr/share/image_240.png"},
                                       {"75", "https://www.quillvane.kr/share/image_75.png"}});
    return urls;
}

// One new record object per value object, in the platform's order.
template <class Record>
Value recordsOf(const Value& values)
{
    // A value that is no list gives an empty list, so the listeners of a successful load get a
    // list in either case.
    auto list = Value::list();
    if (auto items = values.asList()) {
        for (const auto& item : *items) {
            list.asList()->push_back(platform::core::make<Record>(item));
        }
    }
    return list;
}

}  // namespace

Gree::Gree() : m_platform(platform::core::make<GreePlatform>()) {}

Gree::~Gree() = default;

void Gree::onMade()
{
    EventSource::onMade();
    // Without this listener no login answer would resume an operation stored by waitForLogin.
    m_platform->addEventListener(GreePlatformEvent::ANSWER, Function::of(this, &Gree::onAnswer));
}

void Gree::achievementList(std::uint32_t start, std::uint32_t end)
{
    // friendsList and leaerboardList write the same two members. This works because storing a new
    // operation also replaces the one that would have read the old range.
    m_start = start;
    m_end = end;
    waitForLogin("achievementList", Function::of(this, &Gree::startAchievementList));
}

void Gree::achievementUnlock(const std::string& id)
{
    m_achievementID = id;
    waitForLogin("achievementUnlock", Function::of(this, &Gree::startAchievementUnlock));
}

void Gree::friendsList(std::uint32_t start, std::uint32_t end)
{
    m_start = start;
    m_end = end;
    waitForLogin("friendsList", Function::of(this, &Gree::startFriendsList));
}

void Gree::initialize(const data::GreeInitData& data)
{
    bool test = data.testMode();
    // Test mode swaps the app id, key and scecret together, while the name is the same in both.
    // The platform gets them before waitForLogin asks it for its login state.
    m_platform->initialize(test ? data.appIDTestMode : data.appID, data.appName,
                           test ? data.keyTestMode : data.key, test ? data.scecretTestMode : data.scecret,
                           data.greeParam());
    // LOGIN_COMPLETE comes from this operation: at once if the user is authorized already, else
    // after the login answer. If another request replaces it while it waits, CONNECT_FAIL naming
    // "initialize" comes instead.
    waitForLogin("initialize", Function::of(this, &Gree::onLoggedIn));
}

void Gree::inviteDialogShow(const std::vector<std::string>& userIDs, const std::string& url, const std::string& message)
{
    m_inviteUserIDs = userIDs;
    m_inviteURL = url;
    m_inviteMessage = message;
    waitForLogin("inviteDialogShow", Function::of(this, &Gree::startInviteDialog));
}

void Gree::leaderboardShow(const std::string& id)
{
    m_leaderboardID = id;
    waitForLogin("leaderboardShow", Function::of(this, &Gree::startLeaderboardShow));
}

void Gree::leaderboradSetScore(const std::string& id, const std::string& score)
{
    m_leaderboardID = id;
    m_score = score;
    waitForLogin("leaderboradSetScore", Function::of(this, &Gree::startSetScore));
}

void Gree::leaerboardList(std::uint32_t start, std::uint32_t end)
{
    m_start = start;
    m_end = end;
    waitForLogin("leaerboardList", Function::of(this, &Gree::startLeaderboardList));
}

void Gree::login(const Function& done)
{
    // On success only done is called, without a LOGIN_COMPLETE event; when the login fails, done
    // is dropped and CONNECT_FAIL is raised.
    waitForLogin("login", done);
}

void Gree::waitForLogin(const std::string& name, const Function& done)
{
    // A waiting operation is one whose login has not answered yet: the new one takes its place.
    std::string replaced = m_pending.isEmpty() ? std::string() : m_pendingName;
    // m_pending has to be tested before it is overwritten here. m_pendingName alone would not do,
    // as it keeps its text after the operation has run. If friendsList is called while
    // achievementList waits, replaced is "achievementList".
    m_pending = done;
    m_pendingName = name;
    if (m_platform->isAuthorized()) {
        runPending();
    } else {
        m_platform->login();
    }
    // Last, so that a listener that asks again replaces the operation just stored in the same way.
    if (!replaced.empty()) {
        raise(GreeDataEvent::CONNECT_FAIL, interfaces::replacedError(replaced));
    }
}

void Gree::requestDialog()
{
    waitForLogin("requestDialog", Function::of(this, &Gree::startRequestDialog));
}

void Gree::shareDialog()
{
    waitForLogin("shareDialog", Function::of(this, &Gree::startShareDialog));
}

void Gree::dispose()
{
    // The waiting operation is dropped without an event, and its function is not called.
    m_pending = {};
    m_platform->shutdown();
}

const Value& Gree::shareImageURLs()
{
    return shareImageSetting();
}

void Gree::shareImageURLs(const Value& value)
{
    shareImageSetting() = value;
}

void Gree::runPending()
{
    // Cleared before it runs, so that the operation may ask for another login.
    auto pending = std::move(m_pending);
    // A moved-from object need not be empty, and waitForLogin relies on isEmpty() to tell whether
    // an operation waits.
    m_pending = {};
    pending.call();
}

void Gree::raise(const std::string& type, Value data)
{
    dispatchEvent(platform::core::make<GreeDataEvent>(type, std::move(data)));
}

void Gree::onAnswer(const std::shared_ptr<platform::events::Event>& event)
{
    auto answer = std::dynamic_pointer_cast<GreePlatformEvent>(event);
    if (!answer) {
        return;
    }
    const std::string& kind = answer->kind();
    std::int32_t code = answer->resultCode();
    if (answer->malformed()) {
        // Other kinds leave the waiting operation alone, because their answers do not settle the
        // login.
        if (kind == GreePlatform::LOGIN) {
            m_pending = {};
        }
        raise(GreeDataEvent::CONNECT_FAIL);
        return;
    }
    // A code that is neither SUCCEEDED nor FAILED raises nothing. The lambda holds code by
    // reference, so it must not outlive this call.
    auto onResult = [&](const std::string& success, Value data = nullptr) {
        if (code == GreePlatform::SUCCEEDED) {
            raise(success, std::move(data));
        } else if (code == GreePlatform::FAILED) {
            raise(GreeDataEvent::CONNECT_FAIL);
        }
    };
    if (kind == GreePlatform::LOGIN) {
        onLoginAnswer(code);
    } else if (kind == GreePlatform::LOAD_ACHIEVEMENTS) {
        onResult(GreeDataEvent::ACHIEVEMENT_LIST_COMPLETE, recordsOf<data::GreeAchievementData>(answer->values()));
    } else if (kind == GreePlatform::UNLOCK_ACHIEVEMENT) {
        onResult(GreeDataEvent::ACHIEVEMENT_UNLOCK_COMPLETE);
    } else if (kind == GreePlatform::LOAD_FRIENDS) {
        onResult(GreeDataEvent::FRIENDS_LIST_COMPLETE, recordsOf<data::GreeFriendData>(answer->values()));
    } else if (kind == GreePlatform::LOAD_LEADERBOARDS) {
        onResult(GreeDataEvent::LEADERBOARD_LIST_COMPLETE, recordsOf<data::GreeLeaderboardData>(answer->values()));
    } else if (kind == GreePlatform::CREATE_SCORE) {
        onResult(GreeDataEvent::LEADERBOARD_SET_SCORE_COMPLETE);
    } else if (kind == GreePlatform::SHOW_INVITE_DIALOG) {
        if (code == GreePlatform::DIALOG_OPENED) {
            raise(GreeDataEvent::INVITE_COMPLETE);
        } else if (code == GreePlatform::DIALOG_CLOSED) {
            raise(GreeDataEvent::CONNECT_FAIL);
        }
    } else if (kind == GreePlatform::SHOW_REQUEST_DIALOG && code == GreePlatform::DIALOG_CLOSED) {
        // Only closing is reported for this dialog; any other code raises nothing.
        raise(GreeDataEvent::CONNECT_FAIL);
    }
}

void Gree::onLoginAnswer(std::int32_t resultCode)
{
    if (resultCode == GreePlatform::FAILED) {
        // The waiting operation is dropped, so that no later answer can run it unasked.
        m_pending = {};
        raise(GreeDataEvent::CONNECT_FAIL);
        return;
    }
    // Every code but FAILED gets here, a cancelled login included, so a start method cannot count
    // on a local user.
    runPending();
}

void Gree::onLoggedIn()
{
    raise(GreeDataEvent::LOGIN_COMPLETE);
}

void Gree::startAchievementList()
{
    m_platform->loadAchievements(m_start, m_end);
}

void Gree::startAchievementUnlock()
{
    m_platform->unlockAchievement(m_achievementID);
}

void Gree::startFriendsList()
{
    auto userID = m_platform->localUserID();
    if (!userID) {
        // No local user (a cancelled login lets the operation run): there are no friends to load.
        raise(GreeDataEvent::CONNECT_FAIL);
        return;
    }
    m_platform->loadFriends(*userID, m_start, m_end);
}

void Gree::startLeaderboardList()
{
    m_platform->loadLeaderboards(m_start, m_end);
}

void Gree::startSetScore()
{
    m_platform->createScore(m_leaderboardID, m_score);
}

void Gree::startInviteDialog()
{
    auto ids = Value::list();
    // Built from the copy taken at the request, so the caller may change its own vector while the
    // login is pending.
    for (const auto& id : m_inviteUserIDs) {
        ids.asList()->push_back(id);
    }
    m_platform->showInviteDialog(m_inviteMessage, m_inviteURL, ids);
}

void Gree::startRequestDialog()
{
    m_platform->showRequestDialog(Value::record({{"title", "request title"}, {"body", "request body"}}));
}

void Gree::startShareDialog()
{
    // The image setting is read now, not at the request, so a change made while the login was
    // pending still counts.
    m_platform->showShareDialog("message", nullptr, platform::system::Json::stringify(shareImageURLs()));
}

void Gree::startLeaderboardShow()
{
    m_platform->showDashboard(GreePlatform::DASHBOARD_LEADERBOARD_DETAILS,
                              Value::record({{"leaderboard_id", m_leaderboardID}}));
}

}  // namespace native::libraries::gree
