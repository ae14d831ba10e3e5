#pragma once

#include "runtime/basic/NativeExtensionBase.h"
#include "runtime/basic/data/DeviceInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime::basic {

namespace testing {
// Drops the wrapper; the next Basic::to() makes one for the operating system reported then.
void resetBasic();
}  // namespace testing

// The device-services extension: device record, network flags and native alerts (answered by a "closed"
// NativeAlertEvent). Basic::to() is a Basic on iOS and Android and a BasicWeb elsewhere. Where no native side
// exists, or a native call fails, the wrapper writes a debug line and answers as the desktop variant does.
class Basic : public NativeExtensionBase {
public:
    static inline const std::string EXTENSION_ID = "kr.quillvane.extension.Basic";

    Basic() = default;

    static const std::shared_ptr<Basic>& to();

    // Created from the extension id on the first read.
    std::shared_ptr<platform::system::ExtensionContext> context() override;
    using NativeExtensionBase::context;

    // Replaces the log function (none without one), creates the context and calls "initialize".
    virtual void initialize(const platform::core::Function& logListener = {});

    // On iOS and Android the native record (none when there is none); elsewhere an empty record.
    std::optional<data::DeviceInfo> deviceInfo();
    bool enableNetwork();
    bool enableWIFI();
    bool enableCellularData();
    // With no buttons the one label "OK"; on iOS and Android only.
    void showAlert(const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons = {});

protected:
    void status(const std::string& code, const std::string& level) override;

private:
    // The native function's answer, or none when there is no context or the call fails (written to the debug
    // output).
    std::optional<platform::core::Value> callNative(const std::string& name, const platform::core::Arguments& args = {});
    bool nativeFlag(const std::string& name);
    static bool interfaceActive(const std::string& displayName);

    bool m_triedContext = false;
};

}  // namespace runtime::basic
