#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::system {

// The desktop native side of the app's device-services extension, registered with NativeSides under
// DeviceServices::ExtensionID by registerDeviceServices. Functions: "initialize", "deviceInfo" (a record of 13
// text fields), "enableNetwork", "enableWIFI", "enableCellularData" (from the network interfaces), and
// "showAlert" (message, title, labels joined by ","), whose answer comes back as status "CLOSED_ALERT" with the
// pressed button's index as level, on a later turn.
class DeviceServices final {
public:
    static inline const std::string ExtensionID = "kr.quillvane.extension.Basic";
    // The record fields of "deviceInfo", in order.
    static const std::vector<std::string>& deviceInfoFields();

    // Shows an alert and gives the index of the pressed button (0 = the first).
    using AlertPresenter =
        std::function<int(const std::string& title, const std::string& message, const std::vector<std::string>& buttons)>;

    struct Options {
        // Where the system's files are read; tests point these at folders of their own.
        std::string sysRoot = "/sys";
        std::string etcRoot = "/etc";
        // Empty: the headless answer 0.
        AlertPresenter alert = {};
    };

    // An SDL message box over the focused window (window host); a closed box counts as the last button.
    static AlertPresenter messageBoxAlert();
    // Always the given answer, kept within the buttons shown (headless host, tests, --alert-answer N).
    static AlertPresenter fixedAlert(int answer);
};

// Registers (or replaces) the device-services native side; the hosts call this at start-up.
void registerDeviceServices(DeviceServices::Options options = {});

}  // namespace platform::system
