/*
 * Gives the app one wrapper for device information, network state and alerts, chosen by operating
 * system at the first to(). Calls to the native side go through callNative(), which turns a
 * missing context or a platform error into an empty answer that each caller replaces with its own
 * default. Answers that come later arrive as status events through status(), which turns a closed
 * alert into a NativeAlertEvent. The context must exist before a native call, because callNative()
 * does not create it.
 */
#include "runtime/basic/Basic.h"

#include "runtime/basic/BasicWeb.h"
#include "runtime/basic/events/NativeAlertEvent.h"
#include "runtime/basic/types/OSType.h"

#include "platform/core/Trace.h"
#include "platform/net/NetworkInfo.h"
#include "platform/system/ExtensionContext.h"

#include <limits>

namespace runtime::basic {

using platform::core::Value;
using runtime::basic::types::OSType;

namespace {

std::shared_ptr<Basic>& instanceSlot()
{
    static std::shared_ptr<Basic> instance;
    return instance;
}

bool isDevice()
{
    return OSType::isAndroid() || OSType::isIOS();
}

// The level of "CLOSED_ALERT": a non-negative decimal integer; anything else is button 0.
std::uint32_t buttonIndexOf(const std::string& level)
{
    // Ten digits are enough for the largest 32-bit value, 4294967295, and cannot overflow the
    // 64-bit sum. Longer text gives 0 even when it is only padded with zeros.
    if (level.empty() || level.size() > 10) {
        return 0;
    }
    std::uint64_t value = 0;
    for (char c : level) {
        if (c < '0' || c > '9') {
            return 0;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // "4294967296" passes the length check but does not fit the result, so it gives 0 instead of
    // wrapping round.
    return value > std::numeric_limits<std::uint32_t>::max() ? 0 : static_cast<std::uint32_t>(value);
}

}  // namespace

// The choice holds until resetBasic(). The reference is to the slot itself, so one kept across a
// reset reads as null until the next to().
const std::shared_ptr<Basic>& Basic::to()
{
    auto& instance = instanceSlot();
    if (!instance) {
        if (isDevice()) {
            instance = platform::core::make<Basic>();
        } else {
            instance = platform::core::make<BasicWeb>();
        }
    }
    return instance;
}

// Creation is tried once per wrapper, and a failure is remembered, so later reads return null
// without another attempt or trace line.
std::shared_ptr<platform::system::ExtensionContext> Basic::context()
{
    if (!hasContext() && !m_triedContext) {
        m_triedContext = true;
        auto created = platform::system::ExtensionContext::createExtensionContext(EXTENSION_ID, "");
        if (!created) {
            platform::core::trace("Basic: no native side for", EXTENSION_ID,
                                  "- the device services answer as on a desktop");
        }
        // The base setter also attaches the status listener and ignores a null context, so a
        // failed creation needs no branch here.
        NativeExtensionBase::context(created);
    }
    return NativeExtensionBase::context();
}

void Basic::initialize(const platform::core::Function& logListener)
{
    replaceLogFunc(logListener);
    // Must come before callNative(), which reads the base's stored context and would find none.
    context();
    callNative("initialize");
}

// On a device this needs a context made earlier by initialize() or context(). Without one, or when
// the answer is not a full record, the result is none.
std::optional<data::DeviceInfo> Basic::deviceInfo()
{
    if (!isDevice()) {
        return data::DeviceInfo{};
    }
    auto answer = callNative("deviceInfo");
    if (!answer) {
        return std::nullopt;
    }
    return data::DeviceInfo::fromNative(*answer);
}

// The context test comes first, so even a phone reports true without a native side. Android needs
// just one of the two interfaces to be active.
bool Basic::enableNetwork()
{
    if (!hasContext()) {
        return true;
    }
    if (OSType::isIOS()) {
        return nativeFlag("enableNetwork");
    }
    if (OSType::isAndroid()) {
        return enableWIFI() || enableCellularData();
    }
    return true;
}

bool Basic::enableWIFI()
{
    if (!hasContext()) {
        return true;
    }
    if (OSType::isIOS()) {
        return nativeFlag("enableWIFI");
    }
    if (OSType::isAndroid()) {
        return interfaceActive("WIFI");
    }
    return true;
}

bool Basic::enableCellularData()
{
    if (!hasContext()) {
        return true;
    }
    if (OSType::isIOS()) {
        return nativeFlag("enableCellularData");
    }
    if (OSType::isAndroid()) {
        return interfaceActive("mobile");
    }
    return true;
}

void Basic::showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons)
{
    if (!isDevice() || !hasContext()) {
        return;
    }
    std::string labels;
    // An empty list is replaced by {"OK"}; {"Yes", "No"} is sent as the single text "Yes,No".
    for (const auto& label : buttons.empty() ? std::vector<std::string>{"OK"} : buttons) {
        labels += (labels.empty() ? "" : ",") + label;
    }
    // The message goes before the title here, the reverse of this method's own parameters.
    callNative("showAlert", {message, title, labels});
}

// Called by the base for codes other than "LOG". A "CLOSED_ALERT" with level "1" dispatches a
// CLOSED event with buttonIndex 1, the second button.
void Basic::status(const std::string& code, const std::string& level)
{
    showStatus(code, level);
    if (code == "CLOSED_ALERT") {
        dispatchEvent(platform::core::make<events::NativeAlertEvent>(events::NativeAlertEvent::CLOSED,
                                                                     buttonIndexOf(level)));
    }
}

std::optional<Value> Basic::callNative(const std::string& name, const platform::core::Arguments& args)
{
    auto extension = NativeExtensionBase::context();
    if (!extension) {
        return std::nullopt;
    }
    try {
        return extension->callWith(name, args);
    } catch (const platform::core::Error& error) {
        platform::core::traceLine(error.message());
        return std::nullopt;
    }
}

// No answer counts as true, so a missing native side never reports the network as off.
bool Basic::nativeFlag(const std::string& name)
{
    auto answer = callNative(name);
    return answer ? answer->toBool() : true;
}

// Names must match exactly, case included. No match gives false, and among several matches the
// last one decides.
bool Basic::interfaceActive(const std::string& displayName)
{
    bool active = false;
    for (const auto& interface : platform::net::NetworkInfo::networkInfo()->findInterfaces()) {
        if (interface.name == displayName) {
            active = interface.active;
        }
    }
    return active;
}

namespace testing {

void resetBasic()
{
    auto& instance = instanceSlot();
    if (instance) {
        // Disposed explicitly, so the native context is released even if someone else still holds
        // the wrapper.
        instance->dispose();
        instance.reset();
    }
}

}  // namespace testing

}  // namespace runtime::basic
