#include "native/libraries/gree/GreePlatform.h"

#include "platform/core/Function.h"
#include "platform/core/Trace.h"
#include "platform/events/StatusEvent.h"
#include "platform/system/ExtensionContext.h"
#include "platform/system/Json.h"

#include <utility>

namespace native::libraries::gree {

using platform::core::Function;
using platform::core::Value;
using platform::events::StatusEvent;

GreePlatformEvent::GreePlatformEvent(std::string kind, std::int32_t resultCode, Value values, bool malformed)
    : Event(ANSWER), m_kind(std::move(kind)), m_resultCode(resultCode), m_values(std::move(values)),
      m_malformed(malformed)
{
}

std::shared_ptr<platform::events::Event> GreePlatformEvent::clone() const
{
    return platform::core::make<GreePlatformEvent>(m_kind, m_resultCode, m_values, m_malformed);
}

std::string GreePlatformEvent::toString() const
{
    return formatToString("GreePlatformEvent", "kind=\"" + m_kind + "\" resultCode=" + std::to_string(m_resultCode) +
                                                   " malformed=" + (m_malformed ? "true" : "false"));
}

GreePlatform::~GreePlatform()
{
    if (m_context) {
        m_context->dispose();
    }
}

void GreePlatform::initialize(const std::string& appID, const std::string& appName, const std::string& key,
                              const std::string& secret, const Value& params)
{
    call("initialize", {appID, appName, key, secret, params});
}

bool GreePlatform::isAuthorized()
{
    auto answer = call("isAuthorized");
    return answer && answer->isBool() && answer->toBool();
}

void GreePlatform::login()
{
    call(LOGIN);
}

void GreePlatform::loadAchievements(std::uint32_t start, std::uint32_t end)
{
    call(LOAD_ACHIEVEMENTS, {start, end});
}

void GreePlatform::unlockAchievement(const std::string& id)
{
    call(UNLOCK_ACHIEVEMENT, {id});
}

std::optional<std::string> GreePlatform::localUserID()
{
    auto answer = call("getLocalUser");
    if (!answer) {
        return std::nullopt;
    }
    auto id = answer->get("id");
    if (!id.isText() || id.toText().empty()) {
        return std::nullopt;
    }
    return id.toText();
}

void GreePlatform::loadFriends(const std::string& userID, std::uint32_t start, std::uint32_t end)
{
    call(LOAD_FRIENDS, {userID, start, end});
}

void GreePlatform::loadLeaderboards(std::uint32_t start, std::uint32_t end)
{
    call(LOAD_LEADERBOARDS, {start, end});
}

void GreePlatform::createScore(const std::string& leaderboardID, const std::string& score)
{
    call(CREATE_SCORE, {leaderboardID, score});
}

void GreePlatform::showDashboard(std::int32_t kind, const Value& params)
{
    call("showDashboard", {kind, params});
}

void GreePlatform::showInviteDialog(const std::string& message, const std::string& url, const Value& userIDs)
{
    call(SHOW_INVITE_DIALOG, {message, url, userIDs});
}

void GreePlatform::showRequestDialog(const Value& params)
{
    call(SHOW_REQUEST_DIALOG, {params});
}

void GreePlatform::showShareDialog(const std::string& message, const Value& image, const std::string& imageURLs)
{
    call(SHOW_SHARE_DIALOG, {message, image, imageURLs});
}

void GreePlatform::shutdown()
{
    if (!m_context) {
        return;
    }
    call("shutdown");
    auto context = std::move(m_context);
    m_context.reset();
    m_triedContext = false;
    context->removeEventListener(StatusEvent::STATUS, Function::of(this, &GreePlatform::onStatus));
    context->dispose();
}

std::shared_ptr<platform::system::ExtensionContext> GreePlatform::context()
{
    if (!m_context && !m_triedContext) {
        m_triedContext = true;
        m_context = platform::system::ExtensionContext::createExtensionContext(EXTENSION_ID, "");
        if (!m_context) {
            platform::core::trace("Gree: no native side for", EXTENSION_ID, "- the GREE platform is not available");
            return nullptr;
        }
        m_context->addEventListener(StatusEvent::STATUS, Function::of(this, &GreePlatform::onStatus));
    }
    return m_context;
}

std::optional<Value> GreePlatform::call(const std::string& name, const platform::core::Arguments& args)
{
    auto extension = context();
    return extension ? extension->callOrLog("Gree", name, args) : std::nullopt;
}

void GreePlatform::onStatus(const std::shared_ptr<platform::events::Event>& event)
{
    auto status = std::dynamic_pointer_cast<StatusEvent>(event);
    if (!status) {
        return;
    }
    std::shared_ptr<GreePlatformEvent> answerEvent;
    try {
        auto answer = platform::system::Json::parse(status->level());
        auto result = answer.get("result");
        if (!answer.isRecord() || !result.isNumber()) {
            throw platform::core::Error("the answer has no result code");
        }
        auto values = answer.get("values");
        answerEvent = platform::core::make<GreePlatformEvent>(status->code(), result.toInt(),
                                                              values.isList() ? values : Value::list());
    } catch (const platform::core::Error&) {
        // Not the parser's text, which quotes the answer: answers carry friends' profiles.
        platform::core::traceLine("Gree: the answer to " + status->code() + " is no JSON record with a result code (" +
                                  std::to_string(status->level().size()) + " bytes)");
        answerEvent = platform::core::make<GreePlatformEvent>(status->code(), FAILED, Value::list(), true);
    }
    dispatchEvent(answerEvent);
}

}  // namespace native::libraries::gree
