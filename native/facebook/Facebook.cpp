/*
 * Drives logins, graph requests and dialogs through a native extension, whose answers come back
 * through status(). Requests and dialogs pass gate(), which runs them at once when a session is
 * open, or else keeps one as pending and opens a login; onLoginStatus() leads to running or
 * dropping it. Each request sent registers its callback under a generated name, which comes back
 * as the status code so that onReply() can find it. Outcomes reach listeners as RESULT or FAULT
 * events. initialize() sets the permissions that a later login asks for.
 */
#include "native/facebook/Facebook.h"

#include "native/facebook/FacebookWeb.h"
#include "native/facebook/data/FacebookUserData.h"
#include "native/facebook/events/FacebookEvent.h"
#include "native/facebook/managers/NativeValidateManager.h"
#include "native/facebook/types/OSType.h"
#include "native/interfaces/ReplacedRequest.h"

#include "platform/core/TextCodec.h"
#include "platform/core/Trace.h"
#include "platform/system/Capabilities.h"
#include "platform/system/ExtensionContext.h"
#include "platform/system/InvokeEvent.h"
#include "platform/system/Json.h"
#include "platform/system/NativeApplication.h"
#include "platform/system/System.h"

#include <cmath>
#include <exception>
#include <utility>

namespace native::facebook {

using events::FacebookEvent;
using platform::core::Function;
using platform::core::Value;
using utils::NativeFunctionExecutor;

namespace {

// Stays set once a wrapper has been constructed, even after that object is gone, so a second
// construction throws until resetFacebook() clears it.
bool& constructedFlag()
{
    static bool constructed = false;
    return constructed;
}

std::shared_ptr<Facebook>& instanceSlot()
{
    static std::shared_ptr<Facebook> instance;
    return instance;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const auto& item : items) {
        text += (text.empty() ? "" : ",") + item;
    }
    return text;
}

// The extra fields follow the fixed ones: id,name with the extra field email gives id,name,email.
// Without extras no trailing comma is added.
std::string fieldsWith(const std::string& fields, const std::vector<std::string>& extraFields)
{
    std::string extra = joined(extraFields);
    return extra.empty() ? fields : fields + "," + extra;
}

Value textList(const std::vector<std::string>& items)
{
    auto list = Value::list();
    for (const auto& item : items) {
        list.asList()->push_back(item);
    }
    return list;
}

// The optional members of a feed dialog, each only when it is not empty.
void addFeedMembers(const Value& params, const std::optional<std::string>& picture,
                    const std::optional<std::string>& link, const std::string& name, const std::string& caption,
                    const std::string& description)
{
    // An absent picture or link becomes empty text first, so it is left out in the same way as an
    // empty name.
    for (const auto& [key, value] : {std::pair<const char*, std::string>{"name", name},
                                     {"caption", caption},
                                     {"description", description},
                                     {"picture", picture.value_or("")},
                                     {"link", link.value_or("")}}) {
        if (!value.empty()) {
            params.set(key, value);
        }
    }
}

}  // namespace

Facebook::Facebook()
{
    if (constructedFlag()) {
        throw platform::core::Error(SINGLETON_ERROR);
    }
    constructedFlag() = true;
}

Facebook::~Facebook() = default;

void Facebook::onMade()
{
    NativeExtensionBase::onMade();
    // A wrapper that does not use the extension gets neither the context nor the invoke listener.
    if (!usesExtension()) {
        return;
    }
    auto created = platform::system::ExtensionContext::createExtensionContext(EXTENSION_ID, "");
    if (!created) {
        platform::core::trace("Facebook: no native side for", EXTENSION_ID, "- the social network is not available");
        return;
    }
    context(created);
    platform::system::NativeApplication::nativeApplication()->addEventListener(
        platform::system::InvokeEvent::INVOKE, Function::of(this, &Facebook::onInvoke));
}

const std::shared_ptr<Facebook>& Facebook::to()
{
    auto& instance = instanceSlot();
    if (!instance) {
        // The implementation is chosen on the first call only; later calls return the same object.
        if (types::OSType::isIOS() || types::OSType::isAndroid()) {
            instance = platform::core::make<Facebook>();
        } else {
            instance = platform::core::make<FacebookWeb>();
        }
    }
    return instance;
}

bool Facebook::openedSession()
{
    // No answer from the native side counts as no open session, so gate() and login() then go on
    // to the login path.
    auto answer = callNative("isSessionOpen");
    return answer && answer->toBool();
}

std::optional<std::string> Facebook::accessToken()
{
    auto answer = callNative("getAccessToken");
    // An answer that is not text counts as no token, and onReply() then adds none to the reply.
    if (!answer || !answer->isText()) {
        return std::nullopt;
    }
    return answer->toText();
}

double Facebook::expirationTimestamp()
{
    auto answer = callNative("getExpirationTimestamp");
    // 0 also stands for a missing answer or one that is not a number.
    return answer && answer->isNumber() ? answer->toNumber() : 0;
}

void Facebook::clear()
{
    callNative("closeSessionAndClearTokenInformation");
}

void Facebook::initialize(const std::string& appID, const std::optional<std::vector<std::string>>& permissions,
                          const std::optional<std::string>& urlSchemeSuffix)
{
    // The first call wins: a later one with another app ID or other permissions changes nothing.
    if (m_initialized) {
        return;
    }
    m_initialized = true;
    // An absent suffix is sent as null and not left out, so the native side gets two arguments in
    // both cases.
    callNative("init", {appID, urlSchemeSuffix ? Value(*urlSchemeSuffix) : Value(nullptr)});
    // Only an absent list takes the two defaults; an empty list stays empty.
    m_permissions = permissions.value_or(std::vector<std::string>{"read_friendlists", "user_about_me"});
}

void Facebook::login()
{
    // With a session already open no native login is started; the RESULT comes from the callback
    // handed to registFrame().
    if (openedSession()) {
        managers::NativeValidateManager::registFrame(Function::of(this, &Facebook::onSessionAlreadyOpen), 1);
        return;
    }
    openLogin(LoginAnswer::Login);
}

void Facebook::loadUserInfo(const std::vector<std::string>& extraFields)
{
    loadOpenGraph("me", Value::record({{"fields", fieldsWith(USER_FIELDS, extraFields)}}), "GET",
                  Function::of(this, &Facebook::onUserReply));
}

void Facebook::loadFriends(const std::vector<std::string>& extraFields)
{
    loadOpenGraph("me/friends", Value::record({{"fields", fieldsWith(FRIEND_FIELDS, extraFields)}}), "GET",
                  Function::of(this, &Facebook::onFriendsReply));
}

void Facebook::loadFriendData(const std::string& id, const std::vector<std::string>& extraFields)
{
    // Shares onUserReply() with loadUserInfo(), so the type of the RESULT does not tell which of
    // the two calls it answers.
    loadOpenGraph(id, Value::record({{"fields", fieldsWith(USER_FIELDS, extraFields)}}), "GET",
                  Function::of(this, &Facebook::onUserReply));
}

void Facebook::loadOpenGraph(const std::string& path, const Value& parameters, const std::string& method,
                             const Function& callback)
{
    // A request that the graph step would drop opens no login either.
    if (method != "GET" && method != "POST" && method != "DELETE") {
        return;
    }
    // The stored call knows the wrapper weakly: bound to it, the call would hold it (a stored call keeps its
    // object alive) while the wrapper holds the call, and neither would ever go.
    auto weak = platform::core::weakOf(this);
    // The name given here shows up in the FAULT that is raised if a newer request replaces this
    // one while it waits for the login.
    gate("The graph request",
         platform::core::make<NativeFunctionExecutor>(Function::from([weak, path, parameters, method, callback]() {
             if (auto self = weak.lock()) {
                 self->graphRequestStep(path, parameters, method, callback);
             }
         })));
}

void Facebook::inviteFriend(const std::optional<std::vector<std::string>>& friendIDs, const std::string& message,
                            const std::string& title)
{
    // The IDs 12 and 34 are sent as 12,34. Without IDs the member is still sent, as empty text.
    auto params = Value::record({{"to", friendIDs ? joined(*friendIDs) : std::string()},
                                 {"title", title},
                                 {"message", message}});
    dialog("apprequests", params, false);
}

void Facebook::bragToFriend(const std::optional<std::vector<std::string>>& friendIDs,
                            const std::optional<std::string>& picture, const std::optional<std::string>& link,
                            const std::string& name, const std::string& caption, const std::string& description)
{
    auto params = Value::record({{"to", friendIDs ? joined(*friendIDs) : std::string()}});
    addFeedMembers(params, picture, link, name, caption, description);
    dialog("feed", params, true);
}

void Facebook::post(const std::optional<std::string>& picture, const std::optional<std::string>& link,
                    const std::string& name, const std::string& caption, const std::string& description)
{
    // There is no "to" member here, which is what sets this dialog apart from bragToFriend().
    auto params = Value::record();
    addFeedMembers(params, picture, link, name, caption, description);
    dialog("feed", params, true);
}

void Facebook::dispose()
{
    platform::system::NativeApplication::nativeApplication()->removeEventListener(
        platform::system::InvokeEvent::INVOKE, Function::of(this, &Facebook::onInvoke));
    // A request waiting for a login is dropped without a FAULT. With the table empty, a late reply
    // finds no name in status() and is ignored.
    m_pendingAnswer = LoginAnswer::None;
    m_pendingRequest.reset();
    m_pendingName.clear();
    m_callbacks.clear();
    NativeExtensionBase::dispose();
}

void Facebook::status(const std::string& code, const std::string& level)
{
    // The order of the tests matters. Any code that contains SESSION is a login status and LOGGING
    // is a log line; what is left must be a callback name still in the table, or it is ignored.
    // The generated names are a number, a hyphen and a count, so they do not run into the first
    // two tests.
    if (contains(code, "SESSION")) {
        onLoginStatus(code, level);
    } else if (code == "LOGGING") {
        showStatus(code, level);
        if (contains(level, "Request error")) {
            raiseFault(level);
        }
    } else if (m_callbacks.count(code) != 0) {
        onReply(code, level);
    }
}

std::optional<Value> Facebook::callNative(const std::string& name, const platform::core::Arguments& args)
{
    auto extension = context();
    // A missing context gives nullopt, which the callers here treat like a native side that did
    // not answer.
    return extension ? extension->callOrLog("Facebook", name, args) : std::nullopt;
}

bool Facebook::canLogin()
{
    if (!context()) {
        platform::core::trace("Facebook: no native side for", EXTENSION_ID, "- no login is possible");
        return false;
    }
    return true;
}

void Facebook::openLogin(LoginAnswer answer)
{
    if (!canLogin()) {
        return;
    }
    // A plain login takes the answer over: a request that waited for the gate's answer can no longer run.
    std::string replaced;
    // Only a plain login takes the pending request away. When gate() calls with Gate, the pending
    // request is the one it has just stored, and that one must survive.
    if (answer == LoginAnswer::Login && m_pendingRequest) {
        replaced = takePendingRequest();
    }
    // Set before the native call, so that a status arriving during the call already finds which
    // answer is due.
    m_pendingAnswer = answer;
    callNative("openSessionWithPermissions", {textList(m_permissions), "readAndPublish"});
    // Raised after the login has been opened, so a listener that reacts with a new call meets a
    // finished state.
    if (!replaced.empty()) {
        raiseReplaced(replaced);
    }
}

void Facebook::onLoginStatus(const std::string& code, const std::string& level)
{
    bool success = contains(code, "SUCCESS");
    bool cancelled = contains(code, "CANCEL");
    // The parts of the code are tested independently, and the level becomes the message only for
    // ERROR. A code with CANCEL alone therefore gives a fault with the cancelled flag and no text.
    std::optional<std::string> error = contains(code, "ERROR") ? std::optional<std::string>(level) : std::nullopt;
    // Taken and cleared before the answer goes out: a listener may start the next login from the
    // event, and clearing afterwards would wipe the answer that login waits for.
    LoginAnswer answer = m_pendingAnswer;
    m_pendingAnswer = LoginAnswer::None;
    if (contains(code, "OPEN")) {
        answerLogin(answer, success, cancelled, error);
    }
}

// With LoginAnswer::None neither branch applies, so a session status that no call waits for raises
// no event.
void Facebook::answerLogin(LoginAnswer answer, bool success, bool cancelled, const std::optional<std::string>& error)
{
    if (answer == LoginAnswer::Login) {
        if (success) {
            raiseResult();
        } else {
            raiseFault(error, cancelled);
        }
    } else if (answer == LoginAnswer::Gate) {
        // Moved out before it runs or a fault is raised, because a listener may pass gate() again
        // and store a new pending request, which must not be cleared here.
        auto request = std::move(m_pendingRequest);
        m_pendingRequest.reset();
        m_pendingName.clear();
        // A successful gate login raises no event of its own; the listener hears from the request
        // it asked for. A failed one drops the request, and the FAULT stands for both.
        if (success && request) {
            request->execute();
            request->dispose();
        } else if (!success) {
            raiseFault(error, cancelled);
        }
    }
}

void Facebook::gate(const std::string& name, const std::shared_ptr<NativeFunctionExecutor>& call)
{
    // With an open session the call runs at once, inside the caller's own call, and a request that
    // is still pending is left alone.
    if (openedSession()) {
        call->execute();
        call->dispose();
        return;
    }
    // Without a native side the call is dropped with a trace line and no event, before it can push
    // out the pending one.
    if (!canLogin()) {
        return;
    }
    // Only one request waits at a time. If A waits and B arrives, A is disposed, B is stored, the
    // login is opened, and then the FAULT for A is raised.
    std::string replaced = m_pendingRequest ? takePendingRequest() : std::string();
    m_pendingRequest = call;
    m_pendingName = name;
    openLogin(LoginAnswer::Gate);
    // Last, so that a listener that asks again replaces the request just stored in the same way.
    if (!replaced.empty()) {
        raiseReplaced(replaced);
    }
}

// Needs a pending request, since it is used without a check; both callers test for one first. It
// leaves the request and its name empty and returns the name for raiseReplaced().
std::string Facebook::takePendingRequest()
{
    auto request = std::move(m_pendingRequest);
    m_pendingRequest.reset();
    request->dispose();
    return std::exchange(m_pendingName, std::string());
}

void Facebook::raiseReplaced(const std::string& name)
{
    auto event = platform::core::make<FacebookEvent>(FacebookEvent::FAULT);
    event->data(interfaces::replacedError(name));
    event->errorMessage(interfaces::replacedMessage(name));
    dispatchEvent(event);
}

void Facebook::graphRequestStep(const std::string& path, const Value& parameters, const std::string& method,
                                const Function& callback)
{
    if (method != "GET" && method != "POST" && method != "DELETE") {
        return;
    }
    // The record is split into two parallel lists, where the key at one index belongs to the value
    // at the same index: a record with a=1 and b=2 gives the keys a, b and the values 1, 2.
    // Parameters that are no record leave both lists empty.
    auto keys = Value::list();
    auto values = Value::list();
    if (auto members = parameters.asRecord()) {
        for (const auto& [key, value] : *members) {
            keys.asList()->push_back(key);
            values.asList()->push_back(value);
        }
    }
    // Registered before the native call, so that a reply arriving during the call already finds
    // its callback.
    std::string name = registerCallback(callback);
    callNative("requestWithGraphPath", {path, keys, values, method, name});
}

void Facebook::dialogStep(const std::string& dialogName, const Value& parameters, const Function& callback,
                          bool allowNativeInterface)
{
    auto keys = Value::list();
    auto values = Value::list();
    if (auto members = parameters.asRecord()) {
        for (const auto& [key, value] : *members) {
            keys.asList()->push_back(key);
            values.asList()->push_back(value);
        }
    }
    // As for a graph request the callback is registered first, but here its name goes before the
    // last argument, not at the end.
    std::string name = registerCallback(callback);
    callNative("dialog", {dialogName, keys, values, name, allowNativeInterface});
}

void Facebook::dialog(const std::string& dialogName, const Value& parameters, bool allowNativeInterface)
{
    auto weak = platform::core::weakOf(this);
    auto callback = Function::of(this, &Facebook::onDialogReply);
    // Weakly, as for a graph request.
    gate("The " + dialogName + " dialog",
         platform::core::make<NativeFunctionExecutor>(
             Function::from([weak, dialogName, parameters, callback, allowNativeInterface]() {
                 if (auto self = weak.lock()) {
                     self->dialogStep(dialogName, parameters, callback, allowNativeInterface);
                 }
             })));
}

std::string Facebook::registerCallback(const Function& callback)
{
    // Milliseconds on the loop's clock and a count of the wrapper's requests: every request has a name of its
    // own, also when several start within one millisecond or one frame.
    std::string name = platform::core::numberToText(std::floor(platform::system::System::timer())) + "-" +
                       std::to_string(++m_callbackCount);
    // At 1234.7 ms the fifth request is stored as 1234-5. An empty callback is stored too, and
    // onReply() then drops its reply unread.
    m_callbacks[name] = callback;
    return name;
}

void Facebook::onReply(const std::string& name, const std::string& level)
{
    // Taken out before it runs, so that the table holds only the requests still waiting.
    Function callback = m_callbacks[name];
    m_callbacks.erase(name);
    if (callback.isEmpty()) {
        return;
    }
    std::optional<std::string> failure;
    Value reply;
    try {
        reply = platform::system::Json::parse(level);
    } catch (const std::exception&) {
        // Not the parser's text, which quotes the reply: replies carry profiles and tokens.
        raiseFault("The reply to " + name + " is no valid JSON (" + std::to_string(level.size()) + " bytes)");
        return;
    }
    try {
        // Asked anew for each reply, so the callback gets the token held at that moment under
        // accessToken, or no such addition when there is none.
        if (auto token = accessToken()) {
            reply.set("accessToken", *token);
        }
        callback.call({reply});
    } catch (const std::exception& error) {
        // Exceptions from the callback, which may be the caller's own function, end here and do
        // not reach the native status path.
        failure = error.what();
    }
    // Raised after the catch block has ended, so listeners do not run while the exception is still
    // being handled.
    if (failure) {
        raiseFault(failure);
    }
}

void Facebook::onSessionAlreadyOpen()
{
    raiseResult();
}

void Facebook::onUserReply(const Value& reply)
{
    raiseResult(data::FacebookUserData::fromReply(reply));
}

void Facebook::onFriendsReply(const Value& reply)
{
    auto list = Value::list();
    // A reply without a data list still raises RESULT, with an empty list.
    if (auto entries = reply.get("data").asList()) {
        for (const auto& entry : *entries) {
            list.asList()->push_back(data::FacebookUserData::fromFriend(entry));
        }
    }
    raiseResult(list);
}

void Facebook::onDialogReply(const Value& reply)
{
    bool cancelled = reply.get("cancel").toBool();
    // Either member turns the reply into a FAULT: cancel=true gives one with the cancelled flag
    // set, error=true alone gives one without it. The whole reply goes along as data in each case.
    auto event = platform::core::make<FacebookEvent>(reply.get("error").toBool() || cancelled ? FacebookEvent::FAULT
                                                                                               : FacebookEvent::RESULT);
    event->cancelled(cancelled);
    event->data(reply);
    dispatchEvent(event);
}

void Facebook::onInvoke(const std::shared_ptr<platform::events::Event>& event)
{
    auto invocation = std::dynamic_pointer_cast<platform::system::InvokeEvent>(event);
    // Only a launch on iOS that brings arguments is passed on, and of these only the first, as the
    // address to open.
    if (!invocation || invocation->arguments().empty() ||
        !contains(platform::system::Capabilities::manufacturer(), "iOS")) {
        return;
    }
    callNative("handleOpenURL", {invocation->arguments().front().toText()});
}

void Facebook::raiseResult(const Value& data)
{
    auto event = platform::core::make<FacebookEvent>(FacebookEvent::RESULT);
    event->data(data);
    dispatchEvent(event);
}

// Without a message the event has no error text, which is how a plain cancel arrives; listeners
// should look at the cancelled flag as well.
void Facebook::raiseFault(const std::optional<std::string>& message, bool cancelled)
{
    auto event = platform::core::make<FacebookEvent>(FacebookEvent::FAULT);
    event->cancelled(cancelled);
    // Many texts come from the native side and may quote an address with its token: each address in it is
    // scrubbed, and the rest of the text ("(#200) ... Why?") stays as the network wrote it.
    event->errorMessage(message ? std::optional<std::string>(platform::core::scrubAddresses(*message)) : std::nullopt);
    dispatchEvent(event);
}

namespace testing {

void resetFacebook()
{
    auto& instance = instanceSlot();
    if (instance) {
        // Disposed before it is dropped, so that the invoke listener added in onMade() is removed.
        instance->dispose();
        instance.reset();
    }
    // Cleared even when the slot is empty, because a wrapper constructed without to() sets the
    // flag as well.
    constructedFlag() = false;
}

}  // namespace testing

}  // namespace native::facebook
