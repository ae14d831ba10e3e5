/*
 * Covers two parsers that turn text into plain values, the command line and the touch script; no
 * host or loop is started. Well-formed input is compared field by field. Malformed input must
 * raise ArgumentError, whose message leads the user to the option or the script line at fault.
 */
#include "platform/host/CommandLine.h"

#include "platform/core/Error.h"
#include "platform/host/TouchScript.h"

#include <gtest/gtest.h>

using platform::host::CommandLine;
using platform::host::ScreenshotRequest;
using platform::host::TouchStep;

TEST(CommandLine, ReadsEveryOption)
{
    // The system string is a single argument despite its spaces and comma. An option the parser
    // does not know is no error but is kept in rest.
    auto line = CommandLine::parse({"--headless", "--frames", "120", "--size", "1400x1000", "--screenshot", "a.png",
                                    "--screenshot", "b.png@30", "--touches", "t.txt", "--lang", "ko", "--os",
                                    "iPhone OS 6.1 iPad2,1", "--alert-answer", "1", "--memory-margin", "4096",
                                    "--other"});
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.frames, 120);
    EXPECT_EQ(line.width, 1400);
    EXPECT_EQ(line.height, 1000);
    // A repeated --screenshot adds a request instead of replacing the last one. "b.png@30" splits
    // into name and frame; without "@" the frame is 0.
    EXPECT_EQ(line.screenshots, (std::vector<ScreenshotRequest>{{"a.png", 0}, {"b.png", 30}}));
    EXPECT_EQ(line.touchesFile, "t.txt");
    EXPECT_EQ(line.language, "ko");
    EXPECT_EQ(line.os, "iPhone OS 6.1 iPad2,1");
    EXPECT_EQ(line.alertAnswer, 1);
    EXPECT_EQ(line.memoryMarginKib, 4096);
    EXPECT_EQ(line.rest, (std::vector<std::string>{"--other"}));
}

TEST(CommandLine, MalformedValuesAreErrorsNamingTheOption)
{
    // The option comes first in each case, since front() is also the text looked for in the
    // message. Zero frames, a zero side and a negative margin are refused although they are
    // numbers, and "@3" lacks a file name.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames"}, {"--frames", "0"}, {"--frames", "ten"}, {"--size", "1024"}, {"--size", "0x768"},
        {"--screenshot", "@3"}, {"--screenshot", "a.png@x"}, {"--memory-margin", "-1"},
    };
    for (const auto& arguments : cases) {
        // A case may hold the option alone, so the second element is read only if it exists.
        SCOPED_TRACE(arguments.front() + (arguments.size() > 1 ? " " + arguments[1] : ""));
        try {
            CommandLine::parse(arguments);
            ADD_FAILURE() << "no error";
        } catch (const platform::core::ArgumentError& error) {
            EXPECT_NE(error.message().find(arguments.front()), std::string::npos) << error.message();
        }
    }
}

TEST(TouchScript, ReadsStepsAndSkipsComments)
{
    // Comment and blank lines yield no step, coordinates may have fractions, and steps without a
    // point get (0, 0).
    auto steps = platform::host::parseTouchScript("# a trace\n30 down 512 300\n31 move 520.5 310\n\n32 up 520 310\n"
                                                  "40 cancel\n50 deactivate\n60 activate\n70 state\n");
    EXPECT_EQ(steps, (std::vector<TouchStep>{{30, TouchStep::Kind::Down, 512, 300},
                                             {31, TouchStep::Kind::Move, 520.5, 310},
                                             {32, TouchStep::Kind::Up, 520, 310},
                                             {40, TouchStep::Kind::Cancel, 0, 0},
                                             {50, TouchStep::Kind::Deactivate, 0, 0},
                                             {60, TouchStep::Kind::Activate, 0, 0},
                                             {70, TouchStep::Kind::State, 0, 0}}));
}

TEST(TouchScript, MalformedLinesNameTheLine)
{
    // Frames count from 1 and may not go backwards, as 5 then 4 does. The number of coordinates
    // must fit the step exactly: "down 1" has too few, "up 1 2 3" and "state 1 2" too many. "nan"
    // is refused even though number parsers commonly read it.
    const std::vector<std::string> cases = {"x down 1 2", "0 down 1 2", "3 down 1", "3 fly 1 2", "3 up 1 2 3",
                                            "5 down 1 2\n4 up 1 2", "3 down nan 2", "3 state 1 2"};
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(platform::host::parseTouchScript(text, "t.txt"), platform::core::ArgumentError);
    }
    try {
        platform::host::parseTouchScript("1 down 1 2\n2 fly", "t.txt");
    } catch (const platform::core::ArgumentError& error) {
        EXPECT_EQ(error.message(), "t.txt:2: unknown step \"fly\": \"2 fly\"");
    }
}
