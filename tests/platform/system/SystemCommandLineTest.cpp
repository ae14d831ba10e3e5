/*
 * Checks that SystemCommandLine::parse takes out the options it knows, fills the overrides and the
 * alert answer from them, and hands the remaining words on in order. A malformed value throws an
 * ArgumentError whose message names the option and, where there is one, the text that was given.
 */
#include "platform/system/SystemCommandLine.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

using platform::system::SystemCommandLine;

TEST(SystemCommandLine, PicksItsOptionsAndLeavesTheRestInOrder)
{
    // Values may follow as the next word or after an equals sign. Unknown options are left alone
    // together with their values, so "--frames" and "10" both stay in rest.
    auto line = SystemCommandLine::parse(
        {"--headless", "--size", "800x600", "--frames", "10", "--alert-answer=1", "--os", "Linux test", "--lang=ko"});
    EXPECT_EQ(line.rest, (std::vector<std::string>{"--headless", "--frames", "10"}));
    EXPECT_EQ(line.overrides.screenWidth, 800);
    EXPECT_EQ(line.overrides.screenHeight, 600);
    EXPECT_EQ(line.alertAnswer, 1);
    EXPECT_EQ(line.overrides.os, "Linux test");
    EXPECT_EQ(line.overrides.language, "ko");
    EXPECT_FALSE(SystemCommandLine::help().empty());
}

TEST(SystemCommandLine, MalformedValuesAreArgumentErrorsNamingThem)
{
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // A size must match as a whole and within range: 0 is too small, 99999 exceeds 16384, and the
    // trailing "px" is refused, not ignored. The "-1" after --alert-answer is read as its value
    // despite the dash, then rejected as an index.
    const Case cases[] = {
        {{"--size", "1024"}, "--size needs WIDTHxHEIGHT in pixels (1 to 16384), such as 1024x768, not \"1024\""},
        {{"--size=0x768"}, "--size needs WIDTHxHEIGHT in pixels (1 to 16384), such as 1024x768, not \"0x768\""},
        {{"--size", "10x20px"}, "--size needs WIDTHxHEIGHT in pixels (1 to 16384), such as 1024x768, not \"10x20px\""},
        {{"--size", "99999x1"}, "--size needs WIDTHxHEIGHT in pixels (1 to 16384), such as 1024x768, not \"99999x1\""},
        {{"--os"}, "--os needs a value"},
        {{"--lang="}, "--lang needs a language code such as ko or ko,en-US"},
        {{"--alert-answer", "-1"}, "--alert-answer needs a button index (0 = the first), not \"-1\""},
        {{"--alert-answer", "yes"}, "--alert-answer needs a button index (0 = the first), not \"yes\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        try {
            (void)SystemCommandLine::parse(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const platform::core::ArgumentError& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}
