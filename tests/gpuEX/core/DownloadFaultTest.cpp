// The download road against a loopback asset server that misbehaves: captive portals, short, cut and oversize
// replies, error statuses, slow trickles and stalls, a server that is down and then up, kills mid-download.
#include "gpuEX/core/DownloadManager.h"
#include "gpuEX/core/download/AssetDownloadEvent.h"
#include "gpuEX/core/download/AssetDownloadProxy.h"
#include "gpuEX/events/AssetEvent.h"
#include "tests/gpuEX/PipelineFixture.h"
#include "tests/support/FaultServer.h"

#include "runtime/managers/NetworkObserver.h"

#include "platform/fs/FileIO.h"
#include "platform/gpu/Texture.h"

#include <gtest/gtest.h>

#include <deque>
#include <sys/resource.h>
#include <tuple>
#include <unistd.h>
#include <functional>
#include <map>
#include <mutex>

namespace {

using gpuEX::core::download::AssetDownloadProxy;
using support::FaultServer;
using Fault = std::function<FaultServer::Reply(const std::string& body)>;

// Both markers go into places that must not be quoted in debug lines: the portal's page, the
// server address and the query or fragment of a url. The tests then search the lines for them.
const std::string Secret = "s3cr3t-t0ken";
const std::string SecretName = "qvuser";

// hero_2 names canvas 1 and hero_1 names none, which is why the group comes with two textures,
// hero0.atf and hero1.atf.
const std::string AtlasXml = R"(<TextureAtlas>
    <SubTexture name="hero_1" x="0" y="0" width="4" height="4"/>
    <SubTexture name="hero_2" canvasIndex="1" x="0" y="0" width="4" height="4"/>
    <classes><c name="hero"/></classes></TextureAtlas>)";

// The faults a test hands the server, each for one request of a file.
FaultServer::Reply portal(const std::string&)
{
    // The page ignores the requested body and carries both markers, so a debug line that quoted
    // the reply would give itself away.
    return FaultServer::Reply::of("<html><body>Sign in to the hotel network, " + SecretName + " " + Secret +
                                      "</body></html>",
                                  "text/html");
}
FaultServer::Reply shortUnsized(const std::string& body)
{
    // Half of the body goes out and no length is announced, so the reply itself gives no sign that
    // bytes are missing. Only the `byte` value of the configuration can show it.
    auto reply = FaultServer::Reply::of(body.substr(0, body.size() / 2));
    reply.length = FaultServer::Reply::Length::None;
    return reply;
}
FaultServer::Reply cut(const std::string& body)
{
    // Unlike shortUnsized, the reply is built from the whole body and its length setting is left
    // alone; only the sending stops halfway.
    auto reply = FaultServer::Reply::of(body);
    reply.cutAfter = body.size() / 2;
    return reply;
}
FaultServer::Reply serverError(const std::string&)
{
    auto reply = FaultServer::Reply::of("busy", "text/plain");
    reply.status = 500;
    return reply;
}
FaultServer::Reply oversize(const std::string& body)
{
    // The correct body comes first and 1 MiB of filler follows, so a check of the leading bytes
    // alone would accept it. The size limit has to catch it.
    return FaultServer::Reply::of(body + std::string(1 << 20, 'z'));
}
FaultServer::Reply trickled(const std::string& body)
{
    auto reply = FaultServer::Reply::of(body);
    // Each piece of 512 KiB waits for a server.release(). A body smaller than one piece waits too,
    // and tests use that to hold the download at a small file such as word.xml while they look at
    // the record.
    reply.trickle = 512 * 1024;
    return reply;
}
FaultServer::Reply dribbled(const std::string& body)
{
    auto reply = FaultServer::Reply::of(body);
    // Pieces of 16 bytes leave a file far from complete after one release, which gives a stall
    // that begins in the middle of a body.
    reply.trickle = 16;
    return reply;
}

// A pipeline whose scene "common" downloads two file groups from a fault server: "hero" (commonLang) and
// "word" (en), whose first texture is a 1024 x 1024 texture of 4 MiB. Scene "begin" is installed.
class DownloadFaultTest : public gpuextest::PipelineTest {
protected:
    DownloadFaultTest()
    {
        // This map feeds both sides: answer() sends these bodies and config() writes their sizes
        // as `byte`. The two agree unless a test changes an entry or the map in between.
        served["assets/common/hero.xml"] = AtlasXml;
        served["assets/common/hero0.atf"] = bytes(atf(0xFFFF0000));
        served["assets/common/hero1.atf"] = bytes(atf(0xFF0000FF));
        served["assets/en/word.xml"] = "<a><SubTexture name=\"word_0\" x=\"0\" y=\"0\" width=\"2\" height=\"2\"/><classes><c name=\"word\"/></classes></a>";
        served["assets/en/word0.atf"] = bytes(atf(0xFF00FF00, 1024));
        // The files of scene "begin" go to the install folder and not into `served`, so a request
        // for one of them would get a 404.
        write(install() / "assets/begin/intro.xml", AtlasXml);
        write(install() / "assets/begin/intro0.atf", atf());
        write(install() / "assets/begin/intro1.atf", atf());
    }
    // The listeners write to `damaged` and `progressed` through a captured `this`, so the pipeline
    // is torn down here, while those members still exist.
    ~DownloadFaultTest() override { resetPipeline(); }

    static std::string bytes(const std::vector<std::uint8_t>& data) { return {data.begin(), data.end()}; }

    // Every file of scene "common", in download order.
    static std::vector<std::string> files()
    {
        return {"assets/common/hero.xml", "assets/common/hero0.atf", "assets/common/hero1.atf", "assets/en/word.xml",
                "assets/en/word0.atf"};
    }

    // The next requests of the file get these faults, one each; later ones get the file.
    void faults(const std::string& url, std::vector<Fault> list)
    {
        // answer() takes faults from the same queues under this lock. New faults go behind those
        // not used yet, so several calls for one file add up in order.
        std::lock_guard lock(m_mutex);
        m_faults[url].insert(m_faults[url].end(), list.begin(), list.end());
    }

    // Turns a request into a key of `served` and picks the reply: an empty one for the probe, a
    // 404 for an unknown file, the next queued fault, or else the file itself. For example
    // "/base/assets/en/word.xml" loses its slash and then "base/", and is found as
    // "assets/en/word.xml". The path has to arrive without its query, or the files would not be
    // found when the server address has one.
    FaultServer::Reply answer(const FaultServer::Request& request)
    {
        std::string url = request.path.substr(1);
        if (url.rfind("base/", 0) == 0) {
            url = url.substr(5);  // a server address with a path of its own
        }
        // The probe is answered before the lock and the queues, so it cannot use up a fault meant
        // for a file.
        if (url == "probe") {
            return FaultServer::Reply::of("");
        }
        std::lock_guard lock(m_mutex);
        auto found = served.find(url);
        if (found == served.end()) {
            auto reply = FaultServer::Reply::of("not here", "text/plain");
            reply.status = 404;
            return reply;
        }
        // The index operator creates an empty queue for a file without faults, which then falls
        // through to the plain reply.
        auto& queue = m_faults[url];
        if (!queue.empty()) {
            // The fault is copied out first, because pop_front destroys the element.
            auto fault = queue.front();
            queue.pop_front();
            return fault(found->second);
        }
        return FaultServer::Reply::of(found->second);
    }

    // The configuration of the served files; `entry` tweaks a file's element text (its url, its name).
    std::string config(const std::string& base, const std::function<std::string(const std::string&)>& entry = {}) const
    {
        // Splits the url at its last slash, so "assets/common/hero0.atf" gives the path
        // "assets/common" and the name "hero0.atf". The size is read from `served` at the time of
        // the call, so a test that changes a body before calling config() gets a matching `byte`.
        // A url that `served` does not hold makes at() throw.
        auto file = [&](const std::string& url, bool xml) {
            auto slash = url.rfind('/');
            std::string text = std::string("<f") + (xml ? " type=\"xml\"" : "") + " url=\"" + url + "\" path=\"" +
                               url.substr(0, slash) + "\" name=\"" + url.substr(slash + 1) + "\" byte=\"" +
                               std::to_string(served.at(url).size()) + "\"/>";
            return entry ? entry(text) : text;
        };
        // These entries say one byte whatever the file's real size, and `entry` is not applied to
        // them. Tests that want another intro entry replace it in the finished text.
        auto intro = [](const std::string& name, bool xml) {
            return std::string("<f") + (xml ? " type=\"xml\"" : "") + " url=\"assets/begin/" + name +
                   "\" path=\"assets/begin\" name=\"" + name + "\" byte=\"1\"/>";
        };
        // The same sets are written below both win_osx and ios, so a test can run as a desktop or
        // as a phone with one configuration. A replacement in the finished text has to reach the
        // copy of the system under test.
        std::string sets = "<size1024><begin><commonLang><intro>" + intro("intro.xml", true) + intro("intro0.atf", false) +
                           intro("intro1.atf", false) + "</intro></commonLang></begin><common><commonLang><hero>" +
                           file("assets/common/hero.xml", true) + file("assets/common/hero0.atf", false) +
                           file("assets/common/hero1.atf", false) + "</hero></commonLang><en><word>" +
                           file("assets/en/word.xml", true) + file("assets/en/word0.atf", false) +
                           "</word></en></common></size1024>";
        return "<config><scene>begin,common</scene><assetVersion>v1</assetVersion><designData base=\"w\"><designFormat "
               "width=\"512\" height=\"384\"/></designData><sizes><win_osx>1024</win_osx><ios>1024</ios></sizes>"
               "<langs>en,ko</langs><langDefault>en</langDefault><download url=\"" + base +
               "\"><e><os>win</os><type>all</type></e><e><os>ios</os><type>all</type></e></download><scenes><win_osx>" +
               sets + "</win_osx><ios>" + sets + "</ios></scenes></config>";
    }

    // An entry tweak that gives the file's element other attributes.
    static std::function<std::string(const std::string&)> retarget(const std::string& file, const std::string& attributes)
    {
        // The arguments are captured by value, since the returned function outlives this call.
        return [file, attributes](const std::string& entry) {
            auto slash = file.rfind('/');
            // This has to match the attribute text that config() writes, character for character.
            // If the two drift apart, nothing is found, the entry comes back unchanged and the
            // test runs without its fault.
            const std::string from = "url=\"" + file + "\" path=\"" + file.substr(0, slash) + "\" name=\"" +
                                     file.substr(slash + 1) + "\"";
            auto at = entry.find(from);
            // Only url, path and name are replaced; type and `byte` stay. An entry for word0.atf
            // that is retargeted to hero1.atf thus keeps the size of word0.atf and disagrees with
            // the real hero1.atf entry.
            return at == std::string::npos ? entry : entry.substr(0, at) + attributes + entry.substr(at + from.size());
        };
    }
    static std::function<std::string(const std::string&)> resized(const std::string& file, const std::string& size)
    {
        return [file, size](const std::string& entry) {
            if (entry.find("url=\"" + file + "\"") == std::string::npos) {
                return entry;
            }
            // `byte` is the last attribute that config() writes, so everything from there on can
            // be cut and the element closed again. The size is text, which lets a test pass values
            // that are no number at all.
            auto at = entry.find("byte=\"");
            return entry.substr(0, at) + "byte=\"" + size + "\"/>";
        };
    }
    // Debug lines written since the given count of lines.
    std::vector<std::string> linesSince(std::size_t from) const
    {
        auto all = trace.lines();
        // The minimum keeps the start within the list if it holds fewer lines than `from`.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }
    static std::size_t countContaining(const std::vector<std::string>& lines, const std::string& part)
    {
        // Counts lines, not occurrences: a line that holds the part twice counts once.
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
    // The requests of files the server heard after the first `from` requests (the probe left out).
    std::vector<std::string> fileRequests(std::size_t from = 0)
    {
        // `from` is an index into all requests, probes included, so callers take it from
        // server.requests().size() and not from an earlier result of this method.
        std::vector<std::string> files;
        auto all = server.requests();
        for (std::size_t i = from; i < all.size(); ++i) {
            if (all[i].find("/probe") == std::string::npos) {
                files.push_back(all[i]);
            }
        }
        return files;
    }

    // An iPhone, whose reachability probe asks the fault server.
    void phone()
    {
        // On a phone a failed download raises the alert that asks to try again; on a desktop it
        // only leaves a debug line. restartProcess() sets the system back to Windows, so this has
        // to be called after it and before start().
        device("iPhone OS 6.1");
        runtime::managers::NetworkProbeSetting::targetURL(server.url("/probe"));
    }

    bool pumpUntil(const std::function<bool()>& done) { return platform::net::testing::pumpUntil(done); }
    bool started(const std::shared_ptr<gpuextest::TestMain>& main) const
    {
        // The last call counts, so a main that got only as far as "initializeDownload" has not
        // started. The null and empty checks come first because back() on an empty list is
        // undefined.
        return main && !main->calls.empty() && main->calls.back() == "start";
    }
    std::string record() const
    {
        // A missing record reads as an empty string, so a test can compare with "" to show that
        // none was written.
        auto path = storage() / "downloadInfo.xml";
        return std::filesystem::exists(path) ? platform::fs::FileIO::readText(path) : "";
    }
    // Every served file is on disk with exactly the served bytes (compared by hash).
    void expectAllOnDisk() const
    {
        for (const auto& url : files()) {
            auto path = storage() / url;
            // A failed ASSERT leaves only this helper, not the test that called it.
            ASSERT_TRUE(std::filesystem::exists(path)) << url;
            // Comparing hashes keeps a failure message to two numbers, where the strings
            // themselves would print megabytes for word0.atf.
            EXPECT_EQ(std::hash<std::string>()(bytes(platform::fs::FileIO::readBytes(path))),
                      std::hash<std::string>()(served.at(url)))
                << url;
        }
    }
    // The names under the storage root's assets folder, temporary files included.
    std::vector<std::string> assetNames() const
    {
        std::vector<std::string> names;
        std::error_code ignored;
        // The storage may have no assets folder yet; the result is then an empty list and not an
        // exception.
        if (std::filesystem::exists(storage() / "assets")) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(storage() / "assets", ignored)) {
                if (entry.is_regular_file()) {
                    names.push_back(std::filesystem::relative(entry.path(), storage()).string());
                }
            }
        }
        // The order of a directory walk is unspecified, so the names are sorted before tests
        // compare them with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
    void listenDamaged()
    {
        // Register this after restartProcess(), which drops the handler and its listeners, and
        // before start(), because damage can be reported while start() is still running.
        handler()->addEventListener(gpuEX::events::AssetEvent::ASSET_DAMAGED,
                                    platform::core::Function::of(damageLog, "damaged", [this](platform::events::Event& event) {
                                        auto* notice = dynamic_cast<runtime::events::DataBaseEvent*>(&event);
                                        // An event of another type still adds an empty entry, so
                                        // the size of the list stays the number of notices.
                                        damaged.push_back(notice ? notice->data().toText() : "");
                                    }));
    }

    // As if the process ended here and started again: every singleton and pending task goes; the folders stay.
    void restartProcess()
    {
        // Only the process side goes. The server with its request counts, the queued faults,
        // `served`, `damaged` and both folders carry over, so tests that restart clear `damaged`
        // and compare counts with an earlier value.
        resetPipeline();
        resetRuntime();
        platform::loop::testing::resetMainLoop();
        // Puts the system back to a desktop, also when the test had called phone().
        platform::system::Capabilities::override({.os = "Windows 10"});
        platform::system::ApplicationDescriptor descriptor;
        descriptor.initialWindow.aspectRatio = "landscape";
        platform::system::NativeApplication::nativeApplication()->applicationDescriptor(descriptor);
    }

    void listenProgress()
    {
        handler()->addEventListener(gpuEX::core::download::AssetDownloadEvent::PROGRESS_ASSET_DOWNLOAD,
                                    platform::core::Function::of(damageLog, "progress", [this](platform::events::Event& event) {
                                        if (auto* p = dynamic_cast<gpuEX::core::download::AssetDownloadEvent*>(&event)) {
                                            // Keeps the latest value only. It counts over the
                                            // whole download and not per file, which is why the
                                            // stall test adds the size of hero.xml to its sum.
                                            progressed = p->bytesLoaded();
                                        }
                                    }));
    }

    // Bodies by url without a leading slash. The server's handler reads the map under `m_mutex`,
    // so a test that changes it between requests takes the lock as well.
    std::map<std::string, std::string> served;
    std::mutex m_mutex;
    // Faults still to be used, by url; each request for a file takes one from the front.
    std::map<std::string, std::deque<Fault>> m_faults;
    std::shared_ptr<runtime::testing::CallLog> damageLog = platform::core::make<runtime::testing::CallLog>();
    std::vector<std::string> damaged;
    double progressed = 0;
    // Last, so that it stops before what its handler reads goes.
    FaultServer server{[this](const FaultServer::Request& request) { return answer(request); }};
};

TEST_F(DownloadFaultTest, AWrongReplyIsAFailedFileThatIsNeitherWrittenNorRecorded)
{
    phone();
    const std::vector<std::pair<std::string, Fault>> wrong = {
        {"a captive portal's page", portal}, {"a short reply without a length", shortUnsized},
        {"a reply cut short", cut},         {"a server error", serverError},
        {"a reply larger than the file", oversize},
    };
    std::vector<Fault> list;
    for (const auto& [name, fault] : wrong) {
        // Five faults wait for the same file, one for each attempt. Closing the alert starts the
        // next attempt, and the sixth request finds the queue empty and gets the real file.
        list.push_back(fault);
    }
    faults("assets/common/hero0.atf", list);
    auto main = start(config(server.url("/")));
    for (std::size_t i = 0; i < wrong.size(); ++i) {
        SCOPED_TRACE(wrong[i].first);
        ASSERT_TRUE(pumpUntil([&] { return alerts.size() == i + 1; }));
        EXPECT_EQ(alerts.back()[0].toText(), "Network connection failed\nTry agin?");
        // Files are fetched in order, so hero.xml is in place and nothing after hero0.atf has been
        // asked for. The list includes temporary files, so no partial body is left either.
        EXPECT_EQ(assetNames(), std::vector<std::string>{"assets/common/hero.xml"}) << "nothing under the file's name";
        EXPECT_EQ(record().find("hero0.atf"), std::string::npos);
        closeAlert(0);
    }
    // The limit is the size from the configuration, not one that the server announces.
    EXPECT_TRUE(trace.contains("the reply is larger than its limit of " + std::to_string(served["assets/common/hero0.atf"].size()) + " bytes"));
    ASSERT_TRUE(pumpUntil([&] { return started(main); }));
    expectAllOnDisk();
    // Five wrong replies and the good one.
    EXPECT_EQ(server.count("/assets/common/hero0.atf"), 6);
    // Once the download is complete, the record drops its list of urls and keeps only the version
    // and the flag.
    EXPECT_EQ(record(), "<downloadInfo version=\"v1\" complete=\"true\"/>");
}

TEST_F(DownloadFaultTest, TheRecordIsTrustedOnlyAsFarAsTheDiskAgrees)
{
    // Both records disagree with the disk over hero1.atf, which is gone, and word.xml, which has
    // the wrong size. The complete record keeps hero.xml, hero0.atf and word0.atf, and hero1.atf
    // is added behind them once it is fetched. The second record does not list word0.atf, so that
    // file is fetched again although it lies whole on the disk.
    const std::string head = "<downloadInfo version=\"v1\" complete=\"false\"><downloaded><url>assets/common/hero.xml</url>"
                             "<url>assets/common/hero0.atf</url>";
    // A record, and the record written once the first missing file is back: it lists every file the disk holds.
    const std::vector<std::pair<std::string, std::string>> records = {
        {"<downloadInfo version=\"v1\" complete=\"true\"/>",
         head + "<url>assets/en/word0.atf</url><url>assets/common/hero1.atf</url></downloaded></downloadInfo>"},
        {head + "<url>assets/common/hero1.atf</url><url>assets/en/word.xml</url></downloaded></downloadInfo>",
         head + "<url>assets/common/hero1.atf</url></downloaded></downloadInfo>"},
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& [text, midway] = records[i];
        SCOPED_TRACE(text);
        restartProcess();
        // Every file is written whole first, so the two changes below are the only differences
        // from a finished download.
        for (const auto& url : files()) {
            write(storage() / url, served[url]);
        }
        std::filesystem::remove(storage() / "assets/common/hero1.atf");
        write(storage() / "assets/en/word.xml", std::string("<a/>"));  // the size differs from `byte`
        write(storage() / "downloadInfo.xml", text);
        // Holds the download at word.xml, the file after hero1.atf, so that the record can be read
        // midway.
        faults("assets/en/word.xml", {trickled});
        int before = server.count("/assets/common/hero.xml");
        auto main = start(config(server.url("/")));
        // The server counts across both passes and word.xml is asked for once in each, so pass i
        // waits for count i + 1.
        ASSERT_TRUE(pumpUntil([&] { return server.count("/assets/en/word.xml") == static_cast<int>(i) + 1; }));
        EXPECT_EQ(record(), midway);
        ASSERT_TRUE(pumpUntil([&] {
            // The condition is checked again and again while the loop runs, so releasing here
            // sends the held reply whenever it is ready.
            server.release();
            return started(main);
        }));
        expectAllOnDisk();
        EXPECT_EQ(server.count("/assets/common/hero.xml"), before) << "a file that the disk agrees with stays";
        EXPECT_EQ(record(), "<downloadInfo version=\"v1\" complete=\"true\"/>");
        EXPECT_EQ(main->calls, (std::vector<std::string>{"initializeDownload", "start"}));
    }
    // Once in each pass.
    EXPECT_EQ(server.count("/assets/common/hero1.atf"), 2);
    EXPECT_EQ(server.count("/assets/en/word.xml"), 2);
    EXPECT_EQ(server.count("/assets/en/word0.atf"), 1) << "missing from the second record only";
}

TEST_F(DownloadFaultTest, ASlowLinkCompletesAFileOfSeveralMegabytes)
{
    // The gaps of 4000 ms stay below this stall limit while the whole transfer takes longer than
    // the default request timeout. The file arrives only if the wait begins again with new bytes
    // and the total time is not limited.
    AssetDownloadProxy::stallTimeout(5000);
    faults("assets/en/word0.atf", {trickled});
    auto main = start(config(server.url("/")));
    ASSERT_TRUE(pumpUntil([&] { return server.count("/assets/en/word0.atf") == 1; }));
    // Each piece of 512 KiB comes 4 s of loop time after the one before: 32 s for the file.
    const double startedAt = loop().nowMs();
    const auto& body = served["assets/en/word0.atf"];
    // The texture is a little over 8 pieces of 512 KiB, so the loop makes 8 turns of 4 s, and the
    // release behind it sends the rest.
    for (std::size_t piece = 1; piece * 512 * 1024 < body.size(); ++piece) {
        server.release();
        // Waits for the piece to leave before the clock moves. pumpIOUntil serves the transfer
        // without advancing the loop's time, so the gaps are exactly those the test sets.
        ASSERT_TRUE(platform::net::testing::pumpIOUntil([&] { return server.piecesSent() >= static_cast<int>(piece); }));
        advance(4000);
    }
    server.release();
    EXPECT_GT(loop().nowMs() - startedAt, platform::net::URLRequest::DEFAULT_TIMEOUT_MS);
    ASSERT_TRUE(platform::net::testing::pumpIOUntil([&] { return std::filesystem::exists(storage() / "assets/en/word0.atf"); }));
    ASSERT_TRUE(pumpUntil([&] { return started(main); }));
    expectAllOnDisk();
    EXPECT_FALSE(trace.contains("커넥션 실패"));
    // The green pixel shows that the texture was decoded from the downloaded bytes, not merely
    // stored.
    EXPECT_EQ(handler()->getTexture("common", "word")->pixelAt(0.5, 0.5), 0xFF00FF00u);
}

TEST_F(DownloadFaultTest, AStalledFileOnADesktopStopsTheDownloadWithADebugLine)
{
    AssetDownloadProxy::stallTimeout(5000);
    faults("assets/common/hero0.atf", {dribbled});
    listenProgress();
    auto main = start(config(server.url("/")));
    ASSERT_TRUE(pumpUntil([&] { return server.count("/assets/common/hero0.atf") == 1; }));
    // One piece arrives; from then on nothing, and the clock moves only as the test says.
    server.release();
    // Progress adds up over the files: the finished hero.xml and one piece of 16 bytes are the
    // least that proves the piece came in.
    const double xmlBytes = static_cast<double>(served["assets/common/hero.xml"].size());
    // The whole piece, not its first bytes: a byte still on its way would move the stall's start.
    ASSERT_TRUE(platform::net::testing::pumpIOUntil([&] { return progressed >= xmlBytes + 16; }));
    // 4999 ms is just inside the limit of 5000 ms and the 2 ms below go past it, so the pair pins
    // the limit from both sides.
    advance(4999);
    EXPECT_FALSE(trace.contains("커넥션 실패"));
    advance(2);
    ASSERT_TRUE(platform::net::testing::pumpIOUntil([&] { return trace.contains("the download stopped"); }));
    EXPECT_TRUE(trace.contains("download: assets/common/hero0.atf failed (Error #2032: Stream Error. URL: " +
                               server.url("/assets/common/hero0.atf") + ": no byte arrived for 5000 ms) and the download "
                               "stopped: no alert can ask to try again"));
    // Without an alert nobody can ask for another attempt, so the debug line is the only trace of
    // the stop.
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(assetNames(), std::vector<std::string>{"assets/common/hero.xml"});
    EXPECT_EQ(main->calls, std::vector<std::string>{"initializeDownload"});
}

TEST_F(DownloadFaultTest, TryAgainProbesAfreshAndTheDownloadStartsWhenTheServerAnswers)
{
    phone();
    platform::system::Capabilities::override({.language = "ko"});
    server.down(true);
    auto text = config(server.url("/"));
    // Only the opening and closing tags of the language folder end in "en>", in both texture sets.
    // The search goes on from the same place, and the loop ends because the replaced text no
    // longer matches. The urls keep assets/en, so the server still finds the files.
    for (std::size_t at = 0; (at = text.find("en>", at)) != std::string::npos;) {
        text.replace(at, 2, "ko");  // the language folder of both texture sets
    }
    // No language is asked for, so ko has to come from the system language set above.
    auto main = start(text, std::nullopt);
    ASSERT_TRUE(pumpUntil([&] { return !alerts.empty(); }));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0][1].toText(), "알림") << "the system language ko reads the Korean texts";
    EXPECT_EQ(alerts[0][2].toText(), "예");
    // Still down: trying again asks the network again and alerts again.
    closeAlert(0);
    ASSERT_TRUE(pumpUntil([&] { return alerts.size() == 2; }));
    // One probe at the start and one after the first alert; an earlier answer is not used again.
    EXPECT_EQ(server.count("/probe"), 2);
    // The server has to be up before the alert closes, because closing it sends the next probe.
    server.down(false);
    closeAlert(0);
    ASSERT_TRUE(pumpUntil([&] { return started(main); }));
    EXPECT_EQ(alerts.size(), 2u);
    EXPECT_EQ(server.count("/probe"), 3);
    expectAllOnDisk();
}

TEST_F(DownloadFaultTest, ANameTheStorageRefusesEndsTheDownloadWithOneDamagedNotice)
{
    phone();
    auto text = config(server.url("/"), [](const std::string& entry) {
        auto at = entry.find("name=\"hero1.atf\"");
        // 16 is the length of name="hero1.atf" with its quotes, so the text goes on right behind
        // the old attribute.
        return at == std::string::npos ? entry : entry.substr(0, at) + "name=\"../../../outside.atf\"" + entry.substr(at + 16);
    });
    listenDamaged();
    auto main = start(text, "en");
    ASSERT_TRUE(pumpUntil([&] { return !damaged.empty(); }));
    // Gives a second notice some frames to appear before the test insists on exactly one.
    stepFrames(10);
    EXPECT_EQ(damaged.size(), 1u);
    EXPECT_NE(damaged[0].find("assets/common/hero1.atf: "), std::string::npos) << damaged[0];
    EXPECT_TRUE(trace.contains("download stopped: the assets are damaged: assets/common/hero1.atf"));
    EXPECT_TRUE(alerts.empty()) << "no network alert";
    EXPECT_EQ(server.count("/assets/common/hero1.atf"), 0);
    // From assets/common, three steps up lead to the folder that holds the storage root, so this
    // is where the file would have landed.
    EXPECT_FALSE(std::filesystem::exists(storage().parent_path() / "outside.atf"));
    EXPECT_EQ(main->calls, std::vector<std::string>{"initializeDownload"});

    // A scene's file whose url leaves its folder is refused when the scene loads: damaged, and no file goes.
    restartProcess();
    damaged.clear();
    text = config(server.url("/"));
    const std::string inside = "url=\"assets/begin/intro0.atf\"";
    // Both copies of the sets are changed; the new url no longer matches, so the loop ends.
    for (std::size_t at = 0; (at = text.find(inside, at)) != std::string::npos;) {
        text.replace(at, inside.size(), "url=\"../../intro0.atf\"");
    }
    listenDamaged();
    main = start(text, "en");
    ASSERT_TRUE(pumpUntil([&] { return !damaged.empty(); }));
    stepFrames(10);
    EXPECT_EQ(damaged.size(), 1u);
    EXPECT_NE(damaged[0].find("scene begin: "), std::string::npos) << damaged[0];
    EXPECT_TRUE(std::filesystem::exists(install() / "assets/begin/intro.xml")) << "the file read before stays";
    // Scene "begin" fails before the download is even set up, so main gets no call at all.
    EXPECT_TRUE(main->calls.empty());
}

TEST_F(DownloadFaultTest, AVerifiedFileThatCannotBeDecodedIsReportedAndFetchedAgainNextStart)
{
    // A texture that does not decode, and an atlas that is no XML (read before the textures, parsed after them).
    for (const std::string bad : {"assets/common/hero1.atf", "assets/common/hero.xml"}) {
        SCOPED_TRACE(bad);
        restartProcess();
        // The first pass leaves a whole set of files and a complete record behind, and with these
        // the second pass would ask the server for nothing.
        std::filesystem::remove_all(storage() / "assets");
        std::filesystem::remove(storage() / "downloadInfo.xml");
        damaged.clear();
        const int before = server.count("/" + bad);
        std::string good;
        {
            std::lock_guard lock(m_mutex);
            good = served[bad];
            // Filler of the same length passes the check against `byte`, so the damage shows only
            // when the file is decoded.
            served[bad] = std::string(good.size(), 'x');
        }
        listenDamaged();
        auto main = start(config(server.url("/")));
        ASSERT_TRUE(pumpUntil([&] { return !damaged.empty(); }));
        stepFrames(10);
        EXPECT_EQ(damaged.size(), 1u);
        EXPECT_NE(damaged[0].find(bad), std::string::npos) << damaged[0];
        EXPECT_FALSE(started(main));
        EXPECT_FALSE(std::filesystem::exists(storage() / bad)) << "the damaged file goes";
        for (const std::string other : {"assets/common/hero.xml", "assets/common/hero0.atf", "assets/common/hero1.atf"}) {
            // Only the file at fault may be missing; its neighbours must not be fetched again
            // because of it.
            EXPECT_TRUE(other == bad || std::filesystem::exists(storage() / other)) << other << " stays";
        }

        {
            // The server recovers before the restart, so the second fetch can succeed.
            std::lock_guard lock(m_mutex);
            served[bad] = good;
        }
        restartProcess();
        main = start(config(server.url("/")));
        ASSERT_TRUE(pumpUntil([&] { return started(main); }));
        expectAllOnDisk();
        // One request for the filler and one for the good file. The count from before the pass is
        // subtracted because the server's counter runs on.
        EXPECT_EQ(server.count("/" + bad) - before, 2) << "fetched again once";
    }
}

TEST_F(DownloadFaultTest, NoCredentialsOfTheServerOrTextOfAPortalReachTheDebugOutput)
{
    phone();
    // The portal's page carries the markers in its body and the cut reply fails in the transfer,
    // so two different failure lines are written while the address holds the credentials.
    faults("assets/common/hero.xml", {portal, cut});
    auto main = start(config("http://" + SecretName + ":" + Secret + "@" + server.hostPort() + "/"));
    for (std::size_t i = 1; i <= 2; ++i) {
        ASSERT_TRUE(pumpUntil([&] { return alerts.size() == i; }));
        closeAlert(0);
    }
    ASSERT_TRUE(pumpUntil([&] { return started(main); }));
    expectAllOnDisk();
    // The failure line and the host have to be present; otherwise the search below would pass
    // simply because nothing was written.
    EXPECT_TRUE(trace.contains("커넥션 실패"));
    EXPECT_TRUE(trace.contains(server.hostPort()));
    for (const auto& line : trace.lines()) {
        EXPECT_EQ(line.find(Secret), std::string::npos) << line;
        EXPECT_EQ(line.find(SecretName), std::string::npos) << line;
    }
}

// The whole road at once: the probe finds the server down, one file is a captive portal's page, one is cut,
// one trickles in slowly; the run ends with every file whole, the record complete and the scene loaded.
TEST_F(DownloadFaultTest, TheWholeRoadThroughEveryFaultEndsWithEveryFileWhole)
{
    phone();
    // The server is down first, so the first alert comes from the probe and no queued fault is
    // used up by it.
    server.down(true);
    faults("assets/common/hero.xml", {portal});
    faults("assets/common/hero1.atf", {cut});
    faults("assets/en/word0.atf", {trickled});
    auto main = start(config(server.url("/")));
    ASSERT_TRUE(pumpUntil([&] { return alerts.size() == 1; }));
    EXPECT_EQ(alerts[0][0].toText(), "You are not connected to a network. Please check your network connection, and try again.");
    server.down(false);
    closeAlert(0);
    // The portal's page, then the cut reply: each asks to try again.
    for (std::size_t i = 2; i <= 3; ++i) {
        ASSERT_TRUE(pumpUntil([&] { return alerts.size() == i; }));
        EXPECT_EQ(alerts.back()[0].toText(), "Network connection failed\nTry agin?");
        closeAlert(0);
    }
    ASSERT_TRUE(pumpUntil([&] {
        // word0.atf needs several releases, so one is given at every check until the scene has
        // loaded.
        server.release();
        return started(main);
    }));
    EXPECT_EQ(alerts.size(), 3u);
    expectAllOnDisk();
    EXPECT_EQ(record(), "<downloadInfo version=\"v1\" complete=\"true\"/>");
    EXPECT_EQ(handler()->getTexture("common", "word")->pixelAt(0.5, 0.5), 0xFF00FF00u);
    EXPECT_EQ(assetNames().size(), files().size()) << "no temporary file is left";
}

TEST_F(DownloadFaultTest, AKillInTheMiddleLosesNothingAndTheRestartFinishes)
{
    // The reply is held and never released, so the restart below falls into the middle of this
    // transfer.
    faults("assets/en/word.xml", {trickled});
    auto main = start(config(server.url("/")));
    ASSERT_TRUE(pumpUntil([&] { return server.count("/assets/en/word.xml") == 1; }));
    // The record is brought up to date file by file, so the three finished files are already
    // listed when the process ends.
    EXPECT_EQ(record(), "<downloadInfo version=\"v1\" complete=\"false\"><downloaded><url>assets/common/hero.xml</url>"
                        "<url>assets/common/hero0.atf</url><url>assets/common/hero1.atf</url></downloaded></downloadInfo>");
    // The kill: mid-transfer, and the disk lost the tail of a file the record lists.
    restartProcess();
    const auto& hero0 = served["assets/common/hero0.atf"];
    // A third of the bytes no longer agrees with `byte`, so this file has to be fetched again
    // although the record lists it.
    write(storage() / "assets/common/hero0.atf", hero0.substr(0, hero0.size() / 3));
    // And a write cut off before its rename leaves its temporary file.
    write(storage() / "assets/en/.word.xml.tmp-Kx3ab9", served["assets/en/word.xml"].substr(0, 10));
    EXPECT_FALSE(std::filesystem::exists(storage() / "assets/en/word.xml"));

    main = start(config(server.url("/")));
    ASSERT_TRUE(pumpUntil([&] { return started(main); }));
    expectAllOnDisk();
    EXPECT_EQ(record(), "<downloadInfo version=\"v1\" complete=\"true\"/>");
    // hero.xml was whole and listed, so its single request is the one from before the kill.
    // hero0.atf was cut on disk and word.xml was never finished, so these two are asked for twice.
    EXPECT_EQ(server.count("/assets/common/hero.xml"), 1);
    EXPECT_EQ(server.count("/assets/common/hero0.atf"), 2);
    EXPECT_EQ(server.count("/assets/en/word.xml"), 2);
    EXPECT_EQ(assetNames().size(), files().size()) << "the temporary file is gone";
}

TEST_F(DownloadFaultTest, AFileThatCannotBeWrittenEndsAsDamageWithoutTheNetworkAlertOrAFetchOnEveryStart)
{
    // 300 characters exceed the 255 bytes that common file systems allow for one name.
    const std::string longName(300, 'n');
    struct Case {
        std::string name;
        std::string file;    // the entry at fault ("" for the record)
        std::string reason;  // a part of the damage's text
        // Prepares the fault once, before the first start. The second start finds the folders as
        // the first one left them.
        std::function<void()> before;
        // An empty function leaves the configuration as it is; the fault then lies in the storage
        // folder alone.
        std::function<std::string(const std::string&)> entry;
        bool fetched = false;  // the fault shows only once the body is in
    };
    const std::vector<Case> cases = {
        {"its place is a folder", "assets/common/hero0.atf", "is a folder",
         [&] { std::filesystem::create_directories(storage() / "assets/common/hero0.atf"); }, {}},
        {"an empty path and name: the storage folder itself", "", "its name is empty", [] {},
         retarget("assets/common/hero1.atf", "url=\"\" path=\"\" name=\"\"")},
        {"a name that gives the storage folder itself", "", "not a file", [] {},
         retarget("assets/common/hero1.atf", "url=\".\" path=\"\" name=\".\"")},
        {"a name that climbs back to a folder", "", "not a file", [] {},
         retarget("assets/common/hero1.atf", "url=\"assets\" path=\"assets/common\" name=\"..\"")},
        {"a name longer than the file system takes", "assets/common/" + longName, "is longer than the", [] {},
         retarget("assets/common/hero1.atf",
                  "url=\"assets/common/" + longName + "\" path=\"assets/common\" name=\"" + longName + "\"")},
        {"a file where a folder of its path should be", "assets/en/word.xml", "on its path is no folder",
         [&] { write(storage() / "assets/en", std::string("a file")); }, {}},
        {"a folder where the record lives", "", "the download record",
         [&] { std::filesystem::create_directories(storage() / "downloadInfo.xml"); }, {}},
        {"a folder that takes the file's place while it comes", "assets/common/hero0.atf", "cannot be written",
         [&] { faults("assets/common/hero0.atf", {trickled}); }, {}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The second run shows that the same damage is reported again without a new request, so a
        // lasting fault does not cost a download on every start.
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run == 0 ? "first start" : "next start");
            restartProcess();
            if (run == 0) {
                std::filesystem::remove_all(storage());
                // Runs after the folder is emptied, or the obstacle it puts there would be removed
                // as well.
                test.before();
            }
            // As a phone the app could raise the network alert, which gives the check for no
            // alerts its meaning.
            phone();
            damaged.clear();
            const auto from = trace.lines().size();
            const int heard = test.file.empty() ? 0 : server.count("/" + test.file);
            const auto asked = server.requests().size();
            listenDamaged();
            auto main = start(config(server.url("/"), test.entry));
            if (test.fetched) {
                // Once the request is in, the body is still held back, so the folder can take the
                // file's place before the first bytes arrive.
                ASSERT_TRUE(pumpUntil([&] { return server.count("/" + test.file) == heard + 1; }));
                std::filesystem::create_directories(storage() / test.file);
            }
            ASSERT_TRUE(pumpUntil([&] {
                server.release();
                return !damaged.empty();
            }));
            stepFrames(10);
            ASSERT_EQ(damaged.size(), 1u);
            EXPECT_NE(damaged[0].find(test.reason), std::string::npos) << damaged[0];
            // For a case without a file this searches for an empty string, which is found at once,
            // so only the reason is checked there.
            EXPECT_NE(damaged[0].find(test.file), std::string::npos) << damaged[0];
            auto lines = linesSince(from);
            EXPECT_EQ(countContaining(lines, "the assets are damaged"), 1u);
            EXPECT_EQ(countContaining(lines, "커넥션 실패"), 0u);
            EXPECT_TRUE(alerts.empty()) << "no network alert";
            EXPECT_FALSE(started(main));
            if (!test.file.empty()) {
                // A fault that can be seen beforehand costs no request; the folder that appears
                // during the transfer costs exactly one.
                EXPECT_EQ(server.count("/" + test.file), heard + (test.fetched ? 1 : 0));
            } else {
                EXPECT_TRUE(fileRequests(asked).empty()) << "no file is asked for";
            }
            if (test.fetched) {
                break;  // the place is a folder from now on: the case above
            }
        }
    }
}

TEST_F(DownloadFaultTest, ASizeThatNoFileCanHaveIsDamageBeforeAnyRequest)
{
    // Values that a conversion to a number may let through: 18446744073709551616 is 2^64, one more
    // than a 64-bit unsigned integer holds, and 9007199254740994 is 2^53 + 2, where a double no
    // longer holds every integer. "many" is no number at all.
    for (const std::string size : {"1e30", "Infinity", "-Infinity", "10.5", "18446744073709551616",
                                   "9007199254740994", "-1", "many"}) {
        SCOPED_TRACE(size);
        restartProcess();
        const auto asked = server.requests().size();
        damaged.clear();
        listenDamaged();
        auto main = start(config(server.url("/"), resized("assets/common/hero0.atf", size)));
        ASSERT_TRUE(pumpUntil([&] { return !damaged.empty(); }));
        stepFrames(10);
        ASSERT_EQ(damaged.size(), 1u);
        // rfind from position 0 matches only at the start, so the notice has to begin with the
        // file at fault.
        EXPECT_EQ(damaged[0].rfind("assets/common/hero0.atf: ", 0), 0u) << damaged[0];
        EXPECT_TRUE(fileRequests(asked).empty()) << "no file is asked for";
        EXPECT_FALSE(started(main));
    }
}

TEST_F(DownloadFaultTest, AFileOfNoBytesTakesNoBodyAndAnyByteFailsAtOnce)
{
    // The body is changed before the server gets any request, so no lock is needed here. At 4 MiB
    // and 64 KiB a piece it makes 64 pieces.
    served["assets/common/hero0.atf"] = std::string(4 << 20, 'a');
    faults("assets/common/hero0.atf", {[](const std::string& body) {
               auto reply = FaultServer::Reply::of(body);
               reply.trickle = 64 * 1024;
               return reply;
           }});
    // A size of 0 is a real limit and does not mean that the size is unknown.
    auto main = start(config(server.url("/"), resized("assets/common/hero0.atf", "0")));
    ASSERT_TRUE(pumpUntil([&] { return server.count("/assets/common/hero0.atf") == 1; }));
    // One piece of 64 pieces goes out, and the clock stands still: the first bytes end the transfer.
    server.release();
    ASSERT_TRUE(platform::net::testing::pumpIOUntil([&] { return trace.contains("the download stopped"); }));
    // The transfer fails on its first bytes; the other 63 pieces are not needed to find out.
    EXPECT_TRUE(trace.contains("the reply is larger than its limit of 0 bytes"));
    EXPECT_FALSE(std::filesystem::exists(storage() / "assets/common/hero0.atf"));
}

TEST_F(DownloadFaultTest, EntriesThatCollideOrDisagreeAreRefusedWhenTheConfigurationIsRead)
{
    // Used to give word0.atf the url, path and name of hero1.atf. retarget() keeps `byte`, so the
    // two entries then differ in size alone.
    const std::string hero1 = "url=\"assets/common/hero1.atf\" path=\"assets/common\" name=\"hero1.atf\"";
    const std::vector<std::tuple<std::string, std::function<std::string(const std::string&)>, std::string>> cases = {
        {"an asset named like the record",
         retarget("assets/common/hero1.atf", "url=\"downloadInfo.xml\" path=\"\" name=\"downloadInfo.xml\""),
         "downloadInfo.xml: its path and name are those of the download record"},
        {"an asset in a folder named like the record",
         retarget("assets/common/hero.xml", "url=\"downloadInfo.xml/hero.xml\" path=\"downloadInfo.xml\" name=\"hero.xml\""),
         "downloadInfo.xml/hero.xml: its path makes a folder of the download record"},
        {"another entry's path and name with another size", retarget("assets/en/word0.atf", hero1),
         "assets/common/hero1.atf: its path and name are also those of assets/common/hero1.atf"},
        {"another entry's path and name with another url",
         retarget("assets/en/word0.atf",
                  "url=\"assets/common/./hero1.atf\" path=\"assets/common\" name=\"hero1.atf\""),
         "assets/common/./hero1.atf: its path and name are also those of assets/common/hero1.atf"},
        {"a url with a query",
         retarget("assets/common/hero1.atf",
                  "url=\"assets/common/hero1.atf?sig=" + Secret + "\" path=\"assets/common\" name=\"hero1.atf\""),
         "assets/common/hero1.atf: its url has a query or fragment"},
        {"a url with a fragment",
         retarget("assets/common/hero1.atf",
                  "url=\"assets/common/hero1.atf#" + Secret + "\" path=\"assets/common\" name=\"hero1.atf\""),
         "assets/common/hero1.atf: its url has a query or fragment"},
        {"a url that names another place",
         retarget("assets/common/hero1.atf", "url=\"assets/common/hero1.atf\" path=\"assets\" name=\"hero1.atf\""),
         "assets/common/hero1.atf: its url names another place than its path and name"},
    };
    for (const auto& [name, entry, reason] : cases) {
        SCOPED_TRACE(name);
        restartProcess();
        // With the storage folder gone, an empty record() below proves that this start wrote none.
        std::filesystem::remove_all(storage());
        const auto asked = server.requests().size();
        damaged.clear();
        const auto from = trace.lines().size();
        listenDamaged();
        auto main = start(config(server.url("/"), entry));
        ASSERT_TRUE(pumpUntil([&] { return !damaged.empty(); }));
        stepFrames(10);
        ASSERT_EQ(damaged.size(), 1u);
        // The notice has to begin with the reason, and the url in it stands without its query or
        // fragment.
        EXPECT_EQ(damaged[0].rfind(reason, 0), 0u) << damaged[0];
        auto lines = linesSince(from);
        EXPECT_EQ(countContaining(lines, "it is refused"), 1u) << "one debug line for the entry";
        EXPECT_TRUE(fileRequests(asked).empty()) << "no file is asked for";
        EXPECT_EQ(record(), "") << "the record is neither written nor replaced";
        // Two of the cases put the marker behind the url, so the lines about the refusal are
        // searched for it too.
        for (const auto& line : lines) {
            EXPECT_EQ(line.find(Secret), std::string::npos) << line;
        }
        EXPECT_FALSE(started(main));
    }
}

TEST_F(DownloadFaultTest, AQueryOnTheServerAddressStaysAQueryBehindEveryFilesPath)
{
    // An address with and without a slash before its query, and one with a fragment, must all lead
    // to the same requests.
    for (const std::string base : {"/base/?k=v", "/base?k=v", "/base/?k=v#top"}) {
        SCOPED_TRACE(base);
        restartProcess();
        // Files from the pass before would be kept, and the list of requests would then be shorter
        // than expected.
        std::filesystem::remove_all(storage());
        const auto asked = server.requests().size();
        auto main = start(config(server.url(base)));
        ASSERT_TRUE(pumpUntil([&] { return started(main); }));
        expectAllOnDisk();
        std::vector<std::string> expected;
        for (const auto& file : files()) {
            // The file's path goes between "/base/" and the query, and the fragment is not sent.
            // For the first file this gives "GET /base/assets/common/hero.xml?k=v" with all three
            // addresses.
            expected.push_back("GET /base/" + file + "?k=v");
        }
        // Compares the order as well: one request per file, in download order.
        EXPECT_EQ(fileRequests(asked), expected);
    }
}

TEST_F(DownloadFaultTest, ASceneFileWithATokenInItsUrlNeverShowsTheTokenInADebugLine)
{
    // The marker in a query, in a fragment and in both at once, so that cutting off only one of
    // the two is noticed.
    for (const auto& tail : std::vector<std::string>{"?sig=" + Secret, "#" + Secret, "?a=1&sig=" + Secret + "#" + Secret}) {
        SCOPED_TRACE(tail);
        restartProcess();
        damaged.clear();
        auto text = config(server.url("/"));
        const std::string intro = "url=\"assets/begin/intro0.atf\"";
        // Replaces the first copy only, the one below win_osx, which is the one read here because
        // restartProcess() sets a desktop.
        text.replace(text.find(intro), intro.size(), "url=\"assets/begin/intro0.atf" + tail + "\"");
        const auto from = trace.lines().size();
        listenDamaged();
        start(text);
        ASSERT_TRUE(pumpUntil([&] { return !damaged.empty(); }));
        auto lines = linesSince(from);
        EXPECT_TRUE(trace.contains("Scene [begin] could not be loaded and is forgotten:")) << "the line about the file";
        // Makes sure that lines about the file exist, so that the search for the marker has
        // something to look at.
        EXPECT_GE(countContaining(lines, "assets/begin/intro0.atf"), 3u) << "the loader, the handler and the damage";
        for (const auto& line : lines) {
            EXPECT_EQ(line.find(Secret), std::string::npos) << line;
        }
        EXPECT_EQ(damaged[0].find(Secret), std::string::npos) << damaged[0];
    }
}

TEST_F(DownloadFaultTest, AReadErrorThatIsNotTheFilesFaultKeepsTheFile)
{
    const auto atlas = storage() / "assets/common/hero.xml";
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    // Kept so that the limit can be put back exactly after a pass has lowered it.
    const rlimit original = limit;
    struct Case {
        std::string name;
        std::string reason;
        std::function<void()> fault;  // once start-up is over, before the scene reads its first file
        std::function<void()> undo;   // when the scene has failed
    };
    // The missing file first: the sanitizer checks each type it meets through a pipe, which it could not open
    // while no descriptor is left, and this first pass meets every type of the second.
    const std::vector<Case> cases = {
        {"the file is gone (ENOENT)", "does not exist",
         [&] { std::filesystem::rename(atlas, atlas.string() + ".away"); },
         [&] { std::filesystem::rename(atlas.string() + ".away", atlas); }},
        {"no descriptor is left (EMFILE)", "Too many open files",
         [&] {
             // dup returns the lowest free descriptor, so all numbers below it are in use. With
             // the limit set to that number nothing more can be opened: if 0 to 9 are taken, dup
             // gives 10, and a limit of 10 allows only 0 to 9.
             int lowest = ::dup(0);
             ::close(lowest);
             // Only the soft limit is lowered. The hard limit stays, so the process may raise the
             // soft one again.
             limit.rlim_cur = static_cast<rlim_t>(lowest);
             ::setrlimit(RLIMIT_NOFILE, &limit);
         },
         [&] { ::setrlimit(RLIMIT_NOFILE, &original); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        restartProcess();
        // All files and a complete record are in place, so scene "common" is read from disk and
        // nothing has to be downloaded.
        for (const auto& url : files()) {
            write(storage() / url, served[url]);
        }
        write(storage() / "downloadInfo.xml", std::string("<downloadInfo version=\"v1\" complete=\"true\"/>"));
        damaged.clear();
        auto log = platform::core::make<runtime::testing::CallLog>();
        // Placed at this event, the fault spares the start-up and hits the first read of the
        // scene.
        handler()->addEventListener(gpuEX::events::AssetEvent::INITIALIZED,
                                    platform::core::Function::of(log, "fault", [&] { test.fault(); }));
        // Undone as soon as the damage is reported, so that the checks below can open files again
        // and find the atlas in its place.
        handler()->addEventListener(gpuEX::events::AssetEvent::ASSET_DAMAGED,
                                    platform::core::Function::of(log, "undo", [&] { test.undo(); }));
        listenDamaged();
        auto main = start(config(server.url("/")));
        ::setrlimit(RLIMIT_NOFILE, &original);
        // Checked right after start() without running the loop: the whole failure happens inside
        // that call.
        ASSERT_EQ(damaged.size(), 1u);
        EXPECT_NE(damaged[0].find(test.reason), std::string::npos) << damaged[0];
        EXPECT_NE(damaged[0].find("assets/common/hero.xml"), std::string::npos) << damaged[0];
        EXPECT_TRUE(fileRequests().empty());
        EXPECT_FALSE(started(main));
        // The bytes on disk were good all along, so an error in opening the file must not cost the
        // file.
        expectAllOnDisk();
        EXPECT_FALSE(trace.contains("is removed"));
    }
}

}  // namespace
