// A right file of 200 MiB goes from the loopback server to disk holding its body once: the peak memory
// (VmHWM) of a process of its own rises by less than 1.5 times the file's size. The process is this test
// binary again, started for this one test; the server, whose copies of the body would count, stays here.
#include "gpuEX/core/download/AssetDownloadEvent.h"
#include "gpuEX/core/download/AssetDownloadProxy.h"
#include "gpuEX/events/AssetEvent.h"
#include "tests/gpuEX/PipelineFixture.h"
#include "tests/support/FaultServer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using gpuEX::core::download::AssetDownloadEvent;
using gpuEX::core::download::AssetDownloadProxy;

const char* const UrlVariable = "QV_DOWNLOAD_MEMORY_URL";
constexpr std::size_t FileBytes = 200u << 20;

// A field of /proc/self/status in bytes ("VmHWM", "VmRSS"), 0 when the system does not say.
std::size_t statusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stoull(line.substr(field.size() + 1)) * 1024;
        }
    }
    return 0;
}

class DownloadMemoryTest : public gpuextest::PipelineTest {
protected:
    // The child's part: downloads the file and prints how far its peak memory rose.
    void downloadAndMeasure(const std::string& url)
    {
        auto file = xml("<f url=\"big.atf\" path=\"\" name=\"big.atf\" byte=\"" + std::to_string(FileBytes) + "\"/>");
        auto proxy = platform::core::make<AssetDownloadProxy>(url, file, storage());
        auto log = platform::core::make<runtime::testing::CallLog>();
        std::string outcome;
        proxy->addEventListener(AssetDownloadEvent::COMPLETE_ASSET_DOWNLOAD,
                                platform::core::Function::of(log, "complete", [&] { outcome = "complete"; }));
        proxy->addEventListener(gpuEX::events::AssetEvent::ASSET_DAMAGED,
                                platform::core::Function::of(log, "damaged", [&] { outcome = "damaged"; }));
        // The peak starts again from what the process holds now, where the system lets it.
        std::ofstream("/proc/self/clear_refs") << "5";
        const std::size_t before = statusBytes("VmRSS");
        proxy->start();
        ASSERT_TRUE(platform::net::testing::pumpUntil([&] { return !outcome.empty(); }, 20000, 10));
        const std::size_t peak = statusBytes("VmHWM");
        ASSERT_EQ(outcome, "complete");
        ASSERT_EQ(std::filesystem::file_size(storage() / "big.atf"), FileBytes);
        std::printf("peak-rise=%zu\n", peak > before ? peak - before : 0);
        std::fflush(stdout);
    }

    // Runs this test in a new process that downloads from the server; gives its output.
    static std::string runChild(const std::string& url, int& exitStatus)
    {
        std::vector<std::string> variables;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (std::string(*entry).rfind("ASAN_OPTIONS=", 0) != 0) {
                variables.emplace_back(*entry);
            }
        }
        // Under the address sanitizer, freed memory would stay resident in its quarantine and count as held.
        const char* asan = std::getenv("ASAN_OPTIONS");
        variables.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "quarantine_size_mb=0");
        variables.push_back(std::string(UrlVariable) + "=" + url);
        std::vector<char*> environment;
        for (auto& variable : variables) {
            environment.push_back(variable.data());
        }
        environment.push_back(nullptr);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string program = "/proc/self/exe";
        std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
        std::vector<char*> arguments{program.data(), filter.data(), nullptr};

        int pipe[2];
        if (::pipe(pipe) != 0) {
            return "";
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        pid_t child = 0;
        int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        std::string output;
        if (spawned == 0) {
            char buffer[4096];
            for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof(buffer))) > 0;) {
                output.append(buffer, static_cast<std::size_t>(got));
            }
            ::waitpid(child, &exitStatus, 0);
        }
        ::close(pipe[0]);
        return output;
    }
};

TEST_F(DownloadMemoryTest, ARightFileOf200MiBRaisesThePeakMemoryByLessThanOneAndAHalfTimesItsSize)
{
    if (const char* url = std::getenv(UrlVariable)) {
        downloadAndMeasure(url);
        return;
    }
    const std::string body(FileBytes, 'q');
    support::FaultServer server([&](const support::FaultServer::Request&) { return support::FaultServer::Reply::of(body); });
    int exitStatus = -1;
    const std::string output = runChild(server.url("/"), exitStatus);
    ASSERT_TRUE(WIFEXITED(exitStatus) && WEXITSTATUS(exitStatus) == 0) << output;
    auto at = output.find("peak-rise=");
    ASSERT_NE(at, std::string::npos) << output;
    const double rise = std::stod(output.substr(at + 10));
    EXPECT_GT(rise, 0.5 * FileBytes) << "the body was in memory once at least";
    EXPECT_LT(rise, 1.5 * FileBytes) << "the body was held more than once";
    std::printf("peak memory rose by %.2f times the file's size\n", rise / FileBytes);
}

}  // namespace
