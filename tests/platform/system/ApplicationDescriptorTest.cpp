/*
 * Checks how an application's XML descriptor becomes a plain record of identity, version, first
 * window and extensions. One test loads a complete file from the fixtures folder, and the others
 * parse text written in place. Both ways in are static and return the descriptor by value, so the
 * tests share no state. Refused input is judged by the exact wording of the error, so a reworded
 * message must be changed here too.
 */
#include "platform/system/ApplicationDescriptor.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

#include <cstdlib>

using platform::system::ApplicationDescriptor;

namespace {

// Without QV_SOURCE_DIR the path is relative to the working directory, so the tests must then be
// started from the top of the source tree.
std::string fixture(const std::string& name)
{
    const char* source = std::getenv("QV_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/tests/platform/system/fixtures/" + name;
}

// Supplies the root name and namespace that parse insists on, so that a case fails because of its
// body and not because of its root.
std::string wrap(const std::string& body)
{
    return "<application xmlns=\"http://quillvane.kr/application/1.0\">" + body + "</application>";
}

}  // namespace

TEST(ApplicationDescriptor, ReadsTheInstalledFormat)
{
    auto descriptor = ApplicationDescriptor::load(fixture("Quillvane-app.xml"));
    EXPECT_EQ(descriptor.id, "kr.quillvane.hangul");
    EXPECT_EQ(descriptor.filename, "Quillvane");
    EXPECT_EQ(descriptor.name, "한글 자음");
    EXPECT_EQ(descriptor.versionNumber, "1.2.0");
    EXPECT_EQ(descriptor.versionLabel, "1.2");
    EXPECT_EQ(descriptor.initialWindow.content, "Main.movie");
    EXPECT_EQ(descriptor.initialWindow.aspectRatio, "landscape");
    EXPECT_TRUE(descriptor.initialWindow.autoOrients);
    EXPECT_TRUE(descriptor.initialWindow.fullScreen);
    EXPECT_EQ(descriptor.initialWindow.width, 1024);
    EXPECT_EQ(descriptor.initialWindow.height, 768);
    EXPECT_EQ(descriptor.initialWindow.frameRate, 30.0);
    EXPECT_EQ(descriptor.extensionIDs, std::vector<std::string>{"kr.quillvane.extension.Basic"});
    // The descriptor also keeps its XML as text, with this element still written as in the file.
    EXPECT_NE(descriptor.text.find("<aspectRatio>landscape</aspectRatio>"), std::string::npos);
}

TEST(ApplicationDescriptor, APrefixedNamespaceAndMissingOptionalPartsAreFine)
{
    // Elements are recognised by their namespace, so a prefix bound to the right one works as well
    // as a default namespace.
    auto descriptor = ApplicationDescriptor::parse(
        "<q:application xmlns:q=\"http://quillvane.kr/application/1.0\"><q:id>a</q:id>"
        "<q:versionNumber>1</q:versionNumber></q:application>");
    EXPECT_EQ(descriptor.id, "a");
    EXPECT_EQ(descriptor.initialWindow.aspectRatio, "");
    EXPECT_FALSE(descriptor.initialWindow.autoOrients);
    // A missing frame rate stays distinguishable from a given one, whereas a missing aspect ratio
    // is just empty text and a missing autoOrients is false.
    EXPECT_FALSE(descriptor.initialWindow.frameRate.has_value());
}

TEST(ApplicationDescriptor, MalformedDescriptorsAreErrorsThatSayWhereAndWhy)
{
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"<application xmlns=\"http://quillvane.kr/application/1.0\">\n  <id>a</id\n</application>",
         "Application descriptor test is not well-formed XML at line 3, column 1: Error parsing end element tag"},
        {"", "Application descriptor test is not well-formed XML at line 1, column 1: No document element found"},
        {"<application><id>a</id><versionNumber>1</versionNumber></application>",
         "Application descriptor test: the root must be <application xmlns=\"http://quillvane.kr/application/1.0\">, "
         "not <application> in \"\""},
        {"<app xmlns=\"http://quillvane.kr/application/1.0\"/>",
         "Application descriptor test: the root must be <application xmlns=\"http://quillvane.kr/application/1.0\">, "
         "not <app> in \"http://quillvane.kr/application/1.0\""},
        {wrap("<versionNumber>1</versionNumber>"), "Application descriptor test has no <id>"},
        {wrap("<id>a</id>"), "Application descriptor test has no <versionNumber>"},
        {wrap("<id>a</id><versionNumber>1</versionNumber><initialWindow><autoOrients>yes</autoOrients></initialWindow>"),
         "Application descriptor test: <autoOrients> must be true or false, not \"yes\""},
        {wrap("<id>a</id><versionNumber>1</versionNumber><initialWindow><frameRate>-3</frameRate></initialWindow>"),
         "Application descriptor test: <frameRate> must be a positive number, not \"-3\""},
        {wrap("<id>a</id><versionNumber>1</versionNumber><initialWindow><height>7611111111111111111111118</height>"
              "</initialWindow>"),
         "Application descriptor test: <height> must be 1 to 16384 pixels, not \"7611111111111111111111118\""},
        {wrap("<id>a</id><versionNumber>1</versionNumber><initialWindow><width>0.5</width></initialWindow>"),
         "Application descriptor test: <width> must be 1 to 16384 pixels, not \"0.5\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)ApplicationDescriptor::parse(c.text, "test");
            // Records the failure and goes on to the next case, where FAIL would leave the whole
            // test.
            ADD_FAILURE() << "accepted";
        } catch (const platform::core::Error& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
    EXPECT_THROW((void)ApplicationDescriptor::load(fixture("missing.xml")), platform::core::IOError);
}
