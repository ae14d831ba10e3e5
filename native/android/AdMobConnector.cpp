/*
 * Forwards banner calls to the native extension and turns its status codes into events. The calls
 * reach the private instance through at(), and callNative() then asks context() for the extension.
 * Codes come back through status() and leave as AdMobConnectEvent to the listeners on that same
 * instance, so listeners must be added again after dispose().
 */
#include "native/android/AdMobConnector.h"

#include "native/android/AdMobConnectEvent.h"

#include "runtime/basic/NativeExtensionBase.h"

#include "platform/core/Trace.h"
#include "platform/system/ExtensionContext.h"

#include <memory>

namespace native::android {

namespace {

// The connector's one instance: the extension context and the advert codes turned into connector events.
class AdMobConnection final : public runtime::basic::NativeExtensionBase {
public:
    std::shared_ptr<platform::system::ExtensionContext> context() override
    {
        // The flag is set before the attempt, so a failed creation is not repeated and its trace
        // line is written once per instance, not once per call.
        if (!hasContext() && !m_triedContext) {
            m_triedContext = true;
            auto created = platform::system::ExtensionContext::createExtensionContext(AdMobConnector::EXTENSION_ID, "");
            if (!created) {
                platform::core::trace("AdMobConnector: no native side for", AdMobConnector::EXTENSION_ID,
                                      "- no banner is shown");
            }
            NativeExtensionBase::context(created);
        }
        return NativeExtensionBase::context();
    }
    using NativeExtensionBase::context;

    void callNative(const std::string& name, const platform::core::Arguments& args = {})
    {
        if (auto extension = context()) {
            extension->callOrLog("AdMobConnector", name, args);
        }
    }

protected:
    void status(const std::string& code, const std::string& /*level*/) override
    {
        std::string type;
        if (code == "AD_ERROR") {
            type = AdMobConnectEvent::ERROR;
        } else if (code == "AD_RECEIVED") {
            type = AdMobConnectEvent::RECEIVED;
        } else if (code == "AD_CLICKED") {
            type = AdMobConnectEvent::CLICKED;
        } else {
            // Codes other than the three above raise no event.
            return;
        }
        dispatchEvent(platform::core::make<AdMobConnectEvent>(type));
    }

private:
    bool m_triedContext = false;
};

std::shared_ptr<AdMobConnection>& instanceSlot()
{
    static std::shared_ptr<AdMobConnection> instance;
    return instance;
}

const std::shared_ptr<AdMobConnection>& at()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = platform::core::make<AdMobConnection>();
    }
    return instance;
}

}  // namespace

void AdMobConnector::addEventListener(const std::string& type, const platform::core::Function& listener)
{
    at()->addEventListener(type, listener);
}

void AdMobConnector::removeEventListener(const std::string& type, const platform::core::Function& listener)
{
    at()->removeEventListener(type, listener);
}

void AdMobConnector::initialize(const std::string& adUnitID, std::int32_t sizeID, bool testMode)
{
    // The native side gets the arguments by position, so their order and types are part of the
    // contract with it.
    at()->callNative("initialize", {adUnitID, sizeID, testMode});
}

void AdMobConnector::show(const platform::display::Rectangle& rect)
{
    at()->callNative("show", {rect.x, rect.y, rect.width, rect.height});
}

void AdMobConnector::hide()
{
    at()->callNative("hide");
}

void AdMobConnector::dispose()
{
    // The slot is read directly, since at() would make an instance only to dispose it. It is
    // emptied before the disposal, so a connector call made meanwhile builds a new instance and
    // does not reach the old one.
    auto instance = std::move(instanceSlot());
    instanceSlot().reset();
    if (instance) {
        instance->dispose();
    }
}

namespace testing {

void resetAdMobConnector()
{
    AdMobConnector::dispose();
}

}  // namespace testing

}  // namespace native::android
