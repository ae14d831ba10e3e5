/*
 * Turns the program's arguments into a CommandLine value in one pass from left to right. Options
 * that take a value consume the next argument, numbers go through one strict parser, and unknown
 * arguments are collected in order for the application. Malformed input ends the parse with an
 * ArgumentError, so a caller gets a complete result or none. When an option is repeated the last
 * value wins, except that screenshots add up.
 */
#include "platform/host/CommandLine.h"

#include "platform/core/Error.h"

#include <charconv>

namespace platform::host {

namespace {

int parseCount(const std::string& option, const std::string& text, int minimum)
{
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12abc" fails although 12 was read from it. Empty text,
    // a leading space or plus sign, and a number too large for int fail as well.
    if (ec != std::errc() || ptr != text.data() + text.size() || value < minimum) {
        throw core::ArgumentError(option + " takes a whole number of at least " + std::to_string(minimum) + ", not \"" +
                                  text + "\"");
    }
    return value;
}

}  // namespace

CommandLine CommandLine::parse(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    // Starts at 1 because argv[0] is by convention the program's name.
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return parse(arguments);
}

CommandLine CommandLine::parse(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves i on to the value, so the loop does not see it as an option. The reference
        // argument stays bound to the option itself, which keeps the error messages right. The
        // next argument is taken whatever it looks like, even if it starts with dashes.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) {
                throw core::ArgumentError(argument + " needs a value; see --help");
            }
            return arguments[++i];
        };
        if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            // Parsing goes on after this, so a malformed argument further on still throws.
            line.help = true;
        } else if (argument == "--frames") {
            line.frames = parseCount(argument, value(), 1);
        } else if (argument == "--size") {
            const std::string& size = value();
            // Splits at the first x: "1024x768" gives 1024 and 768, while "10x20x30" leaves
            // "20x30" for the height, which parseCount refuses.
            auto x = size.find('x');
            if (x == std::string::npos) {
                throw core::ArgumentError("--size takes WIDTHxHEIGHT, for example 1024x768, not \"" + size + "\"");
            }
            line.width = parseCount(argument, size.substr(0, x), 1);
            line.height = parseCount(argument, size.substr(x + 1), 1);
        } else if (argument == "--screenshot") {
            const std::string& wanted = value();
            auto at = wanted.rfind('@');
            ScreenshotRequest request{wanted, 0};
            if (at != std::string::npos) {
                request.path = wanted.substr(0, at);
                // The minimum of 1 keeps 0 free to mean "after the last frame", which is what a
                // request without @ holds.
                request.frame = parseCount(argument, wanted.substr(at + 1), 1);
            }
            if (request.path.empty()) {
                throw core::ArgumentError("--screenshot needs a file name, as PATH or PATH@FRAME");
            }
            line.screenshots.push_back(request);
        } else if (argument == "--touches") {
            line.touchesFile = value();
        } else if (argument == "--lang") {
            line.language = value();
        } else if (argument == "--os") {
            line.os = value();
        } else if (argument == "--alert-answer") {
            // Zero is allowed here because the answer is a button index.
            line.alertAnswer = parseCount(argument, value(), 0);
        } else if (argument == "--memory-margin") {
            // A margin of 0 is valid and tolerates no growth at all.
            line.memoryMarginKib = parseCount(argument, value(), 0);
        } else {
            line.rest.push_back(argument);
        }
    }
    return line;
}

std::string CommandLine::usage(const std::string& program)
{
    // The defaults quoted in this text are written out by hand, so it must be edited along with
    // any default that changes.
    return "Usage: " + program + " [options]\n"
           "  --headless             run without a window: virtual clock, null audio\n"
           "  --frames N             stop after N frames (headless default 300; the window runs until closed)\n"
           "  --size WxH             screen size in pixels (default 1024x768)\n"
           "  --screenshot PATH[@F]  write the stage as PNG after frame F (default: after the last frame);\n"
           "                         may be given several times\n"
           "  --touches FILE         replay a touch script (see docs/touch-script.md)\n"
           "  --lang CODE            the system language, for example ko or en\n"
           "  --os TEXT              the operating-system text, for example \"iPhone OS 6.1 iPad2,1\"\n"
           "  --alert-answer N       the button index a native alert answers with when headless\n"
           "  --memory-margin KIB    headless: fail when the resident memory grows by more than KIB from the\n"
           "                         middle frame of the run to its last\n"
           "  --help                 this text\n";
}

}  // namespace platform::host
