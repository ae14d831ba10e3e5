/*
 * Sorts a host's arguments into the system options, which become capability overrides and an alert
 * answer, and the rest, returned in their order for the host to parse. Parsing only fills a value
 * or throws. Nothing reaches Capabilities until apply() is called, so a bad command line leaves
 * the overrides there untouched.
 */
#include "platform/system/SystemCommandLine.h"

#include "platform/core/Error.h"

#include <charconv>

namespace platform::system {

namespace {

// Succeeds only if from_chars consumes the whole text: "12px", an empty text, a leading space or
// plus sign and a number too large for int all give nullopt. Negative numbers parse, so callers
// check the range.
std::optional<int> wholeNumber(const std::string& text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

void readSize(const std::string& text, CapabilitiesOverrides& overrides)
{
    // Splits at the first x: "1024x768" gives 1024 and 768, while "1x2x3" leaves "2x3" for the
    // height, which wholeNumber refuses.
    auto x = text.find_first_of("xX");
    auto width = x == std::string::npos ? std::nullopt : wholeNumber(text.substr(0, x));
    auto height = x == std::string::npos ? std::nullopt : wholeNumber(text.substr(x + 1));
    if (!width || !height || *width <= 0 || *height <= 0 || *width > 16384 || *height > 16384) {
        throw core::ArgumentError("--size needs WIDTHxHEIGHT in pixels (1 to 16384), such as 1024x768, not \"" + text +
                                  "\"");
    }
    overrides.screenWidth = width;
    overrides.screenHeight = height;
}

}  // namespace

SystemCommandLine SystemCommandLine::parse(const std::vector<std::string>& args)
{
    SystemCommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            // "--size=800x600" splits into "--size" and "800x600". "--os=" carries an empty value,
            // which still counts as given, so the next argument is not consumed.
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name != "--os" && name != "--lang" && name != "--size" && name != "--alert-answer") {
            // Passes on the untouched argument, because name may have lost its "=value" part
            // above.
            line.rest.push_back(args[i]);
            continue;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                throw core::ArgumentError(name + " needs a value");
            }
            // Moves i past the value so that the loop does not read it again as an argument.
            value = args[++i];
        }
        if (name == "--os") {
            line.overrides.os = *value;
        } else if (name == "--lang") {
            if (value->empty()) {
                throw core::ArgumentError("--lang needs a language code such as ko or ko,en-US");
            }
            line.overrides.language = *value;
        } else if (name == "--size") {
            readSize(*value, line.overrides);
        } else {
            line.alertAnswer = wholeNumber(*value);
            if (!line.alertAnswer || *line.alertAnswer < 0) {
                throw core::ArgumentError("--alert-answer needs a button index (0 = the first), not \"" + *value +
                                          "\"");
            }
        }
    }
    return line;
}

std::string SystemCommandLine::help()
{
    return "  --os TEXT           report TEXT as the operating system (\"iPhone OS 6.1 iPad2,1\" runs the iOS paths)\n"
           "  --lang CODES        preferred languages, first first (ko, or ko,en-US)\n"
           "  --size WxH          screen size in pixels (default: the display's, or 1024x768 without one)\n"
           "  --alert-answer N    headless: the button index that native alerts answer with (default 0)\n";
}

void SystemCommandLine::apply() const
{
    Capabilities::override(overrides);
}

}  // namespace platform::system
