// The download road under failures, with a known token and a known name in its addresses: the asset server's
// address and the reachability probe's carry them as "user:password@" and as query and fragment (the server's
// query goes with every file). Whatever the road writes to the debug output or shows in its alerts carries
// neither.

#include "gpuEX/asset/AssetLoadHandler.h"
#include "tests/gpuEX/PipelineFixture.h"
#include "tests/support/FaultServer.h"

#include "runtime/managers/NetworkProbeSetting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string Token = "tok-7f3a9c55e1";
const std::string Name = "Gildong-Hong-4821";

// One scene "common" with one group of one downloaded file for desktops and iPhones, downloaded from the server.
std::string config(const std::string& server)
{
    std::string sets = "<size1024><begin/><common><commonLang><hero><f url=\"assets/common/hero.xml\" path=\"assets/common\" "
                       "name=\"hero.xml\" byte=\"10\"/></hero></commonLang></common></size1024>";
    return "<config><scene>begin,common</scene><assetVersion>v1</assetVersion><designData base=\"w\">"
           "<designFormat width=\"512\" height=\"384\"/></designData>"
           "<sizes><win_osx>512,1024,2048</win_osx><ios>512,1024,2048</ios></sizes>"
           "<langs>en</langs><langDefault>en</langDefault><download url=\"" + server +
           "\"><e><os>win</os><type>all</type></e><e><os>ios</os><type>all</type></e></download>"
           "<scenes><win_osx>" + sets + "</win_osx><ios>" + sets + "</ios></scenes></config>";
}

// The address with the name and the token as "user:password@".
std::string withUser(const std::string& url, const std::string& scheme = "http")
{
    return scheme + "://" + Name + ":" + Token + "@" + url.substr(url.find("://") + 3);
}

using Reply = support::FaultServer::Reply;

struct Case {
    const char* what;
    bool iPhone;  // an iPhone probes first and asks to try again; a desktop does neither
    Reply reply;
    const char* scheme = "http";
    // The debug line that says the download failed.
    const char* failure = "커넥션 실패";
};

// A case prints as its name, so ctest's listing does not spell out its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.what;
}

Reply cutReply()
{
    Reply reply = Reply::of(std::string(10, 'x'));
    reply.cutAfter = 4;
    return reply;
}

class DownloadOutputTest : public gpuextest::PipelineTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DownloadOutputTest, AFailedDownloadWritesNeitherTheTokenNorTheNameOfItsAddresses)
{
    const Case& test = GetParam();
    support::FaultServer server([&](const support::FaultServer::Request& request) {
        return request.path == "/probe" ? Reply{} : test.reply;
    });
    if (test.iPhone) {
        device("iPhone OS 6.1");
    }
    runtime::managers::NetworkProbeSetting::targetURL(withUser(server.url("/probe")) + "?token=" + Token + "#" + Name);
    auto main = start(config(withUser(server.url("/"), test.scheme) + "?token=" + Token + "#" + Name));
    ASSERT_TRUE(platform::net::testing::pumpUntil(
        [&] { return trace.contains(test.failure) && (!test.iPhone || !alerts.empty()); }))
        << ::testing::PrintToString(trace.lines());
    if (test.iPhone) {
        closeAlert(0);  // try again: it fails once more
        ASSERT_TRUE(platform::net::testing::pumpUntil([&] { return alerts.size() == 2; }));
    }
    EXPECT_EQ(server.count("/assets/common/hero.xml"), std::string(test.scheme) == "http" ? (test.iPhone ? 2 : 1) : 0);
    EXPECT_EQ(main->calls, std::vector<std::string>{"initializeDownload"});
    // The failure names the address without its user, password, query and fragment.
    EXPECT_TRUE(trace.contains(std::string(test.scheme) + "://" + server.hostPort() + "/assets/common/hero.xml"))
        << ::testing::PrintToString(trace.lines());
    for (const auto& line : trace.lines()) {
        EXPECT_EQ(line.find(Token), std::string::npos) << line;
        EXPECT_EQ(line.find(Name), std::string::npos) << line;
    }
    for (const auto& alert : alerts) {
        for (const auto& part : alert) {
            EXPECT_EQ(part.toText().find(Token), std::string::npos) << part.toText();
            EXPECT_EQ(part.toText().find(Name), std::string::npos) << part.toText();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, DownloadOutputTest,
    ::testing::Values(Case{"Status500", false, Reply{.status = 500, .body = "<html>" + Token + "</html>"}},
                      Case{"PortalPageForTheFile", true, Reply::of("<html>" + Name + " " + Token + "</html>", "text/html")},
                      Case{"CutReply", true, cutReply()},
                      Case{"ClosedBeforeAnyAnswer", true, Reply{.body = {}, .drop = true}},
                      Case{"ServerAddressIsNoWebAddress", false, Reply{}, "ftp", "the assets are damaged"}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.what); });

}  // namespace
