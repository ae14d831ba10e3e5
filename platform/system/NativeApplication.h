#pragma once

#include "platform/core/Value.h"
#include "platform/events/EventDispatcher.h"
#include "platform/system/ApplicationDescriptor.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::system {

class NativeApplication;

namespace testing {
// A fresh application object: no descriptor, no pending invocations, no listeners.
void resetNativeApplication();
}  // namespace testing

// The running application: "activate" and "deactivate" as the host gains and loses focus, "invoke" with the
// start arguments or an opening URL, "exiting" before it quits. Made on first use; lives as long as the process.
// Invocations wait until something listens for "invoke" and then arrive on a later turn, so an app that
// subscribes after start-up still sees how it was started.
class NativeApplication final : public events::EventDispatcher {
public:
    static inline const std::string EXITING = "exiting";

    static std::shared_ptr<NativeApplication> nativeApplication();

    ~NativeApplication() override;

    // The descriptor the host read at start-up; a core::Error when none was installed.
    const ApplicationDescriptor& applicationDescriptor() const;
    void applicationDescriptor(ApplicationDescriptor value);
    bool hasApplicationDescriptor() const { return m_descriptor.has_value(); }
    std::string applicationID() const;

    // The host reports focus and minimise; each sends its event at once (the host calls from the loop).
    void activate();
    void deactivate();
    bool isActive() const { return m_active; }
    // The host reports a start or a re-opening; an opening URL becomes the first argument.
    void invoke(const std::vector<std::string>& arguments, const std::string& currentDirectory = {},
                const std::string& openingUrl = {});
    // Sends "exiting" (cancelable); unless prevented, asks the host to quit through System::exit.
    void exit(int errorCode = 0);

private:
    void deliverInvocations();

    std::optional<ApplicationDescriptor> m_descriptor;
    bool m_active = false;
    std::vector<std::shared_ptr<events::Event>> m_pendingInvocations;
    int m_poller = 0;

    friend void testing::resetNativeApplication();
};

}  // namespace platform::system
