/*
 * Implements the native side that reports device details and network state and shows alerts on a
 * Linux host. registerDeviceServices() gives NativeSides a factory; each side it makes answers
 * calls by name, reading files below the configured sys and etc roots afresh each time. Files that
 * cannot be read become empty strings or false flags rather than errors. An alert goes through an
 * exchangeable presenter, which returns the index of the pressed button, and the result travels
 * back through the status sink, not as the call's return value.
 */
#include "platform/system/DeviceServices.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/system/NativeSides.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform::system {

namespace {

// Trailing blanks are cut, leading ones stay. A file that is absent, unreadable or empty gives an
// empty string, so callers need no error handling.
std::string firstLine(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::string line;
    if (!file || !std::getline(file, line)) {
        return "";
    }
    auto last = line.find_last_not_of(" \t\r\n");
    return last == std::string::npos ? "" : line.substr(0, last + 1);
}

// A field of os-release ("NAME", "VERSION_ID"), unquoted.
std::string osRelease(const std::string& etcRoot, const std::string& field)
{
    std::ifstream file(std::filesystem::path(etcRoot) / "os-release");
    std::string line;
    while (std::getline(file, line)) {
        // The match is anchored at the line start and includes the equals sign, so "NAME" matches
        // neither PRETTY_NAME nor a longer key that begins with it.
        if (line.rfind(field + "=", 0) != 0) {
            continue;
        }
        std::string value = line.substr(field.size() + 1);
        // Strips one matching pair of quotes: "12" in quotes gives 12. The length test keeps a
        // lone quote from counting as both ends of a pair.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        return value;
    }
    return "";
}

// The result is never empty: no labels means a single "OK". The alert code relies on this, because
// it clamps answers to the range from 0 to the label count minus 1.
std::vector<std::string> splitLabels(const std::string& joined)
{
    std::vector<std::string> labels;
    std::stringstream stream(joined);
    std::string label;
    while (std::getline(stream, label, ',')) {
        labels.push_back(label);
    }
    if (labels.empty()) {
        labels.emplace_back("OK");
    }
    return labels;
}

// Each flag is true when at least one interface qualifies, so several can be true at once.
struct InterfaceState {
    bool anyUp = false;
    bool wirelessUp = false;
    bool cellularUp = false;
};

bool isUp(const std::filesystem::path& interface)
{
    std::string state = firstLine(interface / "operstate");
    // Virtual links (tunnels, some bridges) report "unknown" while they carry traffic.
    return state == "up" || (state == "unknown" && firstLine(interface / "carrier") == "1");
}

// The kernel's device type decides first; the name prefix, as in "wwan0", serves when uevent gives
// no such type.
bool isCellular(const std::filesystem::path& interface)
{
    std::ifstream uevent(interface / "uevent");
    std::string line;
    while (std::getline(uevent, line)) {
        if (line == "DEVTYPE=wwan") {
            return true;
        }
    }
    return interface.filename().string().rfind("wwan", 0) == 0;
}

InterfaceState readInterfaces(const std::string& sysRoot)
{
    InterfaceState state;
    std::error_code error;
    // The error_code overload reports an absent directory without throwing, and the result is then
    // all false.
    std::filesystem::directory_iterator entries(std::filesystem::path(sysRoot) / "class" / "net", error);
    if (error) {
        return state;
    }
    for (const auto& entry : entries) {
        auto interface = entry.path();
        // The loopback interface carries traffic on a machine without any network, so counting it
        // would make anyUp meaningless.
        if (interface.filename() == "lo" || !isUp(interface)) {
            continue;
        }
        state.anyUp = true;
        // Wireless drivers expose one or both of these entries, so either is enough.
        if (std::filesystem::exists(interface / "wireless", error) ||
            std::filesystem::exists(interface / "phy80211", error)) {
            state.wirelessUp = true;
        }
        if (isCellular(interface)) {
            state.cellularUp = true;
        }
    }
    return state;
}

class DeviceServicesSide final : public NativeSide {
public:
    DeviceServicesSide(DeviceServices::Options options, StatusSink status)
        : m_options(std::move(options)), m_status(std::move(status))
    {
    }

    // An empty optional means the name is unknown here; an empty Value means the call was handled
    // but has nothing to return. The three calls whose names begin with "enable" only report the
    // current state and switch nothing on.
    std::optional<core::Value> call(const std::string& name, const core::Arguments& args) override
    {
        if (name == "initialize") {
            return core::Value();
        }
        if (name == "deviceInfo") {
            return deviceInfo();
        }
        if (name == "enableNetwork") {
            return core::Value(readInterfaces(m_options.sysRoot).anyUp);
        }
        if (name == "enableWIFI") {
            return core::Value(readInterfaces(m_options.sysRoot).wirelessUp);
        }
        if (name == "enableCellularData") {
            return core::Value(readInterfaces(m_options.sysRoot).cellularUp);
        }
        if (name == "showAlert") {
            showAlert(args);
            return core::Value();
        }
        return std::nullopt;
    }

    // Dropping the sink means that an alert answered afterwards reports nothing.
    void dispose() override { m_status = nullptr; }

private:
    core::Value deviceInfo() const
    {
        auto dmi = std::filesystem::path(m_options.sysRoot) / "class" / "dmi" / "id";
        utsname system{};
        bool named = uname(&system) == 0;
        std::array<char, 256> host{};
        // The last byte is held back and stays zero, so the name is terminated even if it gets
        // truncated.
        bool hosted = gethostname(host.data(), host.size() - 1) == 0;
        std::string systemName = osRelease(m_options.etcRoot, "NAME");
        // The keys must match deviceInfoFields(), which lists the same names separately. Values
        // with no source on this system stay as empty strings, so each key is present whatever
        // could be read.
        return core::Value::record({
            {"model", firstLine(dmi / "product_name")},
            {"version", osRelease(m_options.etcRoot, "VERSION_ID")},
            {"uuid", firstLine(dmi / "product_uuid")},
            {"name", hosted ? std::string(host.data()) : ""},
            {"systemName", !systemName.empty() ? systemName : (named ? system.sysname : "")},
            {"advertisingIdentifier", ""},
            {"device", firstLine(dmi / "board_name")},
            {"product", firstLine(dmi / "product_family")},
            {"manufacturer", firstLine(dmi / "sys_vendor")},
            {"hardware", named ? system.machine : ""},
            {"versionSDK", named ? system.release : ""},
            {"androidID", ""},
            {"serial", firstLine(dmi / "product_serial")},
        });
    }

    void showAlert(const core::Arguments& args)
    {
        // An argument that is left out or null reads as empty text, so showAlert works with fewer
        // than three arguments.
        auto text = [&](std::size_t i) { return i < args.size() && !args[i].isNullish() ? args[i].toText() : ""; };
        std::string message = text(0);
        std::string title = text(1);
        auto buttons = splitLabels(text(2));
        // The script passes the message first, while a presenter takes the title first. Without a
        // configured presenter the first button is taken as pressed at once, and nothing is shown.
        auto alert = m_options.alert ? m_options.alert : DeviceServices::fixedAlert(0);
        // A presenter may return any number: with three buttons, 5 becomes 2 and -1 becomes 0.
        int pressed = std::clamp(alert(title, message, buttons), 0, static_cast<int>(buttons.size()) - 1);
        if (m_status) {
            // Sent before call() returns, so the caller's status handler can run while showAlert
            // is still in progress.
            m_status("CLOSED_ALERT", std::to_string(pressed));
        }
    }

    DeviceServices::Options m_options;
    StatusSink m_status;
};

}  // namespace

const std::vector<std::string>& DeviceServices::deviceInfoFields()
{
    static const std::vector<std::string> fields = {"model",        "version", "uuid",         "name",
                                                    "systemName",   "advertisingIdentifier",   "device",
                                                    "product",      "manufacturer",            "hardware",
                                                    "versionSDK",   "androidID",               "serial"};
    return fields;
}

DeviceServices::AlertPresenter DeviceServices::messageBoxAlert()
{
    return [](const std::string& title, const std::string& message, const std::vector<std::string>& buttons) {
        std::vector<SDL_MessageBoxButtonData> data;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // Return presses the first button and Escape the last; a single button gets both
            // flags.
            Uint32 flags = 0;
            if (i == 0) {
                flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
            }
            if (i + 1 == buttons.size()) {
                flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
            }
            // The button's id is its index, so SDL's answer needs no translation. The label
            // pointers borrow from the buttons argument, which outlives the message box.
            data.push_back({flags, static_cast<int>(i), buttons[i].c_str()});
        }
        SDL_MessageBoxData box{};
        box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
        box.window = SDL_GetKeyboardFocus();
        box.title = title.c_str();
        box.message = message.c_str();
        box.numbuttons = static_cast<int>(data.size());
        box.buttons = data.data();
        // SDL reports -1 when the box is closed without a button. That counts as the last button,
        // the same as Escape; a box that cannot be shown counts as the first.
        int pressed = -1;
        if (SDL_ShowMessageBox(&box, &pressed) != 0) {
            core::traceError("showAlert: cannot show a message box: " + std::string(SDL_GetError()));
            return 0;
        }
        return pressed < 0 ? static_cast<int>(buttons.size()) - 1 : pressed;
    };
}

// The answer is clamped per alert, since the button count varies: 7 becomes 1 with two buttons.
// The list must not be empty.
DeviceServices::AlertPresenter DeviceServices::fixedAlert(int answer)
{
    return [answer](const std::string&, const std::string&, const std::vector<std::string>& buttons) {
        return std::clamp(answer, 0, static_cast<int>(buttons.size()) - 1);
    };
}

void registerDeviceServices(DeviceServices::Options options)
{
    NativeSides::add(DeviceServices::ExtensionID,
                     [options = std::move(options)](const std::string&, const StatusSink& status) {
                         return std::make_unique<DeviceServicesSide>(options, status);
                     });
}

}  // namespace platform::system
