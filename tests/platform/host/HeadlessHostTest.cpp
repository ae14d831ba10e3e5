/*
 * Runs the headless host inside the test process, from parsed command line to exit code. Each test
 * pairs a CommandLine with the fixture's options, some with a callback replaced, and looks at what
 * the run leaves behind: clicks, files, trace lines, printed text or system values. A clean run
 * returns 0 and a failed one 3. The main loop is shared by the process, so a test that runs two
 * hosts resets it in between.
 */
#include "platform/host/HeadlessHost.h"

#include "platform/system/Capabilities.h"
#include "platform/system/NativeSides.h"
#include "tests/platform/host/HostFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using platform::core::Function;
using platform::core::make;
using platform::host::CommandLine;
using platform::host::HeadlessHost;
using platform::host::HostOptions;

namespace {

// A host run on files of a temporary folder.
class HeadlessHostTest : public support::HostTest {
protected:
    // Only builds the path; nothing is created.
    std::string file(const std::string& name) const { return (folder / name).string(); }
    // Binary mode keeps the bytes as they are for comparing pictures. A file that cannot be opened
    // reads as empty.
    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    support::TempFolder folder{"qv-host"};
};

}  // namespace

TEST_F(HeadlessHostTest, ReplaysTouchesAndWritesTheSameScreenshotEveryRun)
{
    {
        // The stream is a temporary that closes at the end of the statement, so the script is
        // complete on disk before the host reads it.
        std::ofstream(file("touches.txt")) << "# a tap on the square, then one beside it\n"
                                              "3 down 150 150\n3 up 150 150\n5 down 500 500\n5 up 500 500\n";
    }
    auto line = CommandLine::parse({"--headless", "--frames", "10", "--size", "640x480", "--touches",
                                    file("touches.txt"), "--screenshot", file("a.png"), "--screenshot",
                                    file("early.png@4")});
    EXPECT_EQ(HeadlessHost(line, options()).runAll(), 0);
    // Only the first tap counts: (150, 150) lies within the square's 100 to 300, (500, 500) does
    // not.
    EXPECT_EQ(clicks, 1);
    platform::loop::testing::resetMainLoop();
    // Frame 0 is also what a.png got for having no "@", so both pictures are taken at the same
    // point of their runs. The touches stay in place and are replayed.
    line.screenshots = {{file("b.png"), 0}};
    EXPECT_EQ(HeadlessHost(line, options()).runAll(), 0);
    auto first = read(file("a.png"));
    // Without this check two missing files would both read as empty and compare equal.
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, read(file("b.png")));
    EXPECT_TRUE(std::filesystem::exists(file("early.png")));
}

TEST_F(HeadlessHostTest, AnErrorLineMakesTheRunFail)
{
    auto line = CommandLine::parse({"--headless", "--frames", "3"});
    HostOptions failing = options();
    // The listener throws on ENTER_FRAME. The error must not escape from runAll: it is traced, and
    // the run ends with code 3.
    failing.createRoot = [](platform::display::Stage&, const CommandLine&) {
        auto sprite = make<platform::display::Sprite>();
        sprite->addEventListener(platform::events::Event::ENTER_FRAME,
                                 Function::of("fail", [] { throw platform::core::Error("broken frame"); }));
        return std::static_pointer_cast<platform::display::DisplayObject>(sprite);
    };
    EXPECT_EQ(HeadlessHost(line, failing).runAll(), 3);
    EXPECT_TRUE(trace.contains("broken frame"));
}

TEST_F(HeadlessHostTest, CommandLineOverridesTheSystemsValues)
{
    auto line = CommandLine::parse({"--headless", "--frames", "1", "--lang", "ko", "--os", "iPhone OS 6.1 iPad2,1"});
    HeadlessHost host(line, options());
    // start() alone has to apply the values; no frame is run. They are process-wide, and the base
    // fixture's destructor resets them.
    host.start();
    EXPECT_EQ(platform::system::Capabilities::language(), "ko");
    EXPECT_EQ(platform::system::Capabilities::os(), "iPhone OS 6.1 iPad2,1");
    EXPECT_TRUE(platform::system::NativeSides::has("kr.quillvane.extension.Basic"));
}

TEST_F(HeadlessHostTest, AStateStepPrintsWhatTheApplicationSaysItShows)
{
    // The tap falls between the two state steps, so the first must report 0 clicks and the second
    // 1.
    std::ofstream(file("touches.txt")) << "2 state\n4 down 150 150\n4 up 150 150\n6 state\n";
    auto line = CommandLine::parse({"--headless", "--frames", "8", "--touches", file("touches.txt")});
    HostOptions described = options();
    // The count is read when a state step calls this, not when the options are built.
    described.describeState = [this](platform::display::Stage&) { return std::to_string(clicks) + " clicks"; };
    ::testing::internal::CaptureStdout();
    const int code = HeadlessHost(line, described).runAll();
    // Capturing ends here, before the checks, so that their own failure output is printed
    // normally.
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    // The two lines must follow each other directly; other output may stand before or after them.
    EXPECT_NE(printed.find("state 2: 0 clicks\nstate 6: 1 clicks\n"), std::string::npos) << printed;
}

TEST_F(HeadlessHostTest, ResidentMemoryGrowingInTheSecondHalfFailsTheRun)
{
    // The margin is in KiB, so this allows 2 MiB of growth.
    auto line = CommandLine::parse({"--headless", "--frames", "20", "--memory-margin", "2048"});
    EXPECT_EQ(HeadlessHost(line, options()).runAll(), 0) << "a steady application stays within the margin";
    EXPECT_TRUE(trace.contains("Resident memory: "));
    platform::loop::testing::resetMainLoop();

    // 512 KiB kept every frame: 5 MiB more at the end than in the middle.
    std::vector<std::string> kept;
    HostOptions growing = options();
    growing.createRoot = [&kept](platform::display::Stage&, const CommandLine&) {
        auto sprite = make<platform::display::Sprite>();
        // Over the last 10 of 20 frames this adds 10 x 512 KiB, well above the margin. Filling the
        // strings with 'x' touches their pages, which makes the memory resident and not merely
        // reserved, and the vector outside the callback keeps it held until the run is over.
        sprite->addEventListener(platform::events::Event::ENTER_FRAME,
                                 Function::of("grow", [&kept] { kept.emplace_back(512 * 1024, 'x'); }));
        return std::static_pointer_cast<platform::display::DisplayObject>(sprite);
    };
    // Too much growth fails the run with the same code as a traced error, so the trace line tells
    // them apart.
    EXPECT_EQ(HeadlessHost(line, growing).runAll(), 3);
    EXPECT_TRUE(trace.contains("The resident memory grew by "));
}
