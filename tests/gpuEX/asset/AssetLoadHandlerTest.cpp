/*
 * Drives the asset pipeline from configuration text to loaded textures, with the files either
 * installed beforehand or fetched from a local web server. A test lays out files, builds the
 * configuration, calls start() and pumps until the main object's call list shows how far start-up
 * came. Checks then read the handler's look-ups, the events gathered by listen(), the trace and
 * the saved download record. Listeners for start-up events must be added before start(); tests of
 * later loads add them afterwards, so start-up leaves no entries. The server thread shares its
 * request list and failure switch with the tests, hence the mutex and the atomic.
 */
#include "gpuEX/asset/AssetLoadHandler.h"

#include "gpuEX/core/DownloadManager.h"
#include "gpuEX/core/download/AssetDownloadEvent.h"
#include "gpuEX/events/AssetEvent.h"
#include "tests/support/TempFolder.h"
#include "tests/gpuEX/PipelineFixture.h"
#include "tests/platform/net/NetTestSupport.h"

#include "runtime/core/ApplicationConfig.h"

#include "platform/fs/FileIO.h"
#include "platform/gpu/Texture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <map>
#include <set>

namespace {

using gpuEX::asset::AssetLoadHandler;
using platform::core::Function;

// hero is a sequence over two canvases: hero_1 has no canvasIndex and lies on the first texture,
// hero_2 lies on the second and carries the reset point. flag has a single frame on the first
// texture.
const std::string HeroXml = R"(<TextureAtlas>
    <SubTexture name="hero_1" x="0" y="0" width="4" height="4"/>
    <SubTexture name="hero_2" canvasIndex="1" x="0" y="0" width="4" height="4" resetX="2" resetY="2"/>
    <SubTexture name="flag_0" x="4" y="0" width="4" height="4"/>
    <classes><c name="hero"/><c name="flag"/></classes></TextureAtlas>)";

// A configuration for every publish type whose scene "begin" and "common" each hold one file group, and whose
// scene "empty" holds nothing. Scene "common" has a "commonLang" group and an "en" group. A file's `byte` is its
// size in `sizes` (by url), else 100, 200 and 300 for the atlas and the two textures.
std::string config(const std::string& type, const std::string& server = "http://127.0.0.1:1/", const std::string& version = "v1",
                   const std::map<std::string, std::size_t>& sizes = {})
{
    // A url is the folder plus the file name, for example assets/common/hero0.atf. It is also the
    // key looked up in `sizes`, so a caller's keys must be spelled the same way.
    auto group = [&](const std::string& folder, const std::string& name) {
        std::string base = "assets/" + folder;
        auto file = [&](const std::string& fileName, const std::string& fallback, bool xml) {
            std::string url = base + "/" + fileName;
            auto size = sizes.find(url);
            return std::string("<f") + (xml ? " type=\"xml\"" : "") + " url=\"" + url + "\" path=\"" + base +
                   "\" name=\"" + fileName + "\" byte=\"" +
                   (size == sizes.end() ? fallback : std::to_string(size->second)) + "\"/>";
        };
        // Atlas first, then the textures by number; the download tests expect requests in this
        // order.
        return "<" + name + ">" + file(name + ".xml", "100", true) + file(name + "0.atf", "200", false) +
               file(name + "1.atf", "300", false) + "</" + name + ">";
    };
    // "empty" has no element here although the scene list names it, which makes it a known scene
    // without assets.
    std::string sets = "<size1024><begin><commonLang>" + group("begin", "intro") + "</commonLang></begin><common><commonLang>" +
                       group("common", "hero") + "</commonLang><en>" + group("en", "word") + "</en></common></size1024>";
    // win and ios get the same type and the same sets, so a test that switches the device still
    // finds its data.
    return "<config><scene>begin,common,empty</scene><assetVersion>" + version +
           "</assetVersion><designData base=\"w\"><designFormat width=\"512\" height=\"384\"/></designData>"
           "<sizes><win_osx>512,1024,2048</win_osx><ios>512,1024,2048</ios><android>1024</android></sizes>"
           "<langs>en,ko</langs><langDefault>en</langDefault><download url=\"" + server +
           "\"><e><os>win</os><type>" + type + "</type></e><e><os>ios</os><type>" + type + "</type></e></download>"
           "<scenes><win_osx>" + sets + "</win_osx><ios>" + sets + "</ios></scenes></config>";
}

// Adds file layout and event recording to the pipeline fixture. `events` and `percents` grow over
// a whole test, so a test that checks a later step clears `events` first.
class AssetLoadHandlerTest : public gpuextest::PipelineTest {
protected:
    // The files of one group (atlas XML and two textures) under the folder.
    void writeGroup(const std::filesystem::path& folder, const std::string& scene, const std::string& name)
    {
        auto base = folder / "assets" / scene;
        // Names other than hero get an atlas with one texture and a class of the same name, so
        // "word" can be looked up as a class too.
        write(base / (name + ".xml"), name == "hero" ? HeroXml : "<a><SubTexture name=\"" + name + "_1\" x=\"0\" y=\"0\" width=\"2\" height=\"2\"/><classes><c name=\"" + name + "\"/></classes></a>");
        // Red for canvas 0 and blue for canvas 1: one pixel tells which file a texture came from.
        write(base / (name + "0.atf"), atf(0xFFFF0000));
        write(base / (name + "1.atf"), atf(0xFF0000FF));
    }
    void writeAllInstalled()
    {
        writeGroup(install(), "begin", "intro");
        writeGroup(install(), "common", "hero");
        writeGroup(install(), "en", "word");
    }
    std::vector<std::string> record() const
    {
        // The whole file is one element, so a comparison covers the version, the complete flag and
        // the url list together.
        return {platform::fs::FileIO::readText(storage() / "downloadInfo.xml")};
    }
    void listen(const std::string& type)
    {
        handler()->addEventListener(type, Function::of(log, "log:" + type, [this](platform::events::Event& event) {
                                        std::string entry = event.type();
                                        // An entry is the type, a space and the data; an event
                                        // whose data is null ends in "null".
                                        if (auto* e = dynamic_cast<runtime::events::DataBaseEvent*>(&event)) {
                                            entry += " " + e->data().toText();
                                        }
                                        // A download event can match both casts and then adds to
                                        // `events` and to `percents`.
                                        if (auto* p = dynamic_cast<gpuEX::core::download::AssetDownloadEvent*>(&event)) {
                                            percents.push_back(p->percent());
                                        }
                                        events.push_back(entry);
                                    }));
    }

    std::shared_ptr<runtime::testing::CallLog> log = platform::core::make<runtime::testing::CallLog>();
    std::vector<std::string> events;
    std::vector<double> percents;
};

TEST_F(AssetLoadHandlerTest, EmbeddedAssetsGoStraightToCommonAndAnswerLookUps)
{
    writeAllInstalled();
    listen(gpuEX::events::AssetEvent::INITIALIZED);
    listen(gpuEX::events::AssetEvent::ASSET_LOAD_COMPLETE);
    auto main = start(config("embed"));
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(platform::net::testing::pumpUntil([&] { return !main->calls.empty(); }, 200, 0));
    // Embedded assets need no download, so "start" comes without an "initializeDownload" before
    // it.
    EXPECT_EQ(main->calls, std::vector<std::string>{"start"});
    EXPECT_EQ(events, (std::vector<std::string>{"AssetManagerEvent/initialized null",
                                                "AssetManagerEvent/asset_load_complete common"}));
    EXPECT_EQ(handler()->loadedList(), std::vector<std::string>{"common"});
    // Size 1024 over the design width 512 gives the asset scale 2, which the root also has as its
    // scale.
    EXPECT_EQ(handler()->size(), 1024);
    EXPECT_DOUBLE_EQ(runtime::core::ApplicationConfig::assetScale(), 2);
    EXPECT_DOUBLE_EQ(gpu->root()->scaleX(), 2);
    EXPECT_EQ(handler()->language(), "en");
    EXPECT_EQ(handler()->getTexture("common", "flag")->pixelAt(0.5, 0.5), 0xFFFF0000u);
    // hero has two frames, so the single look-up answers null and getTextures() gives the
    // sequence.
    EXPECT_EQ(handler()->getTexture("common", "hero"), nullptr);
    auto sequence = handler()->getTextures("common", "hero");
    ASSERT_TRUE(sequence);
    EXPECT_EQ(sequence->size(), 2u);
    // Index 1 is hero_2 on canvas 1, hence the blue of hero1.atf.
    EXPECT_EQ(sequence->at(1)->pixelAt(0.5, 0.5), 0xFF0000FFu);
    // The atlas says resetX and resetY are 2; divided by the asset scale 2 they give (1, 1).
    EXPECT_EQ(handler()->getResetPoint("common", "hero"), platform::display::Point(1, 1));
    // "word" comes from the "en" group: a language group is merged into the scene it stands under.
    EXPECT_EQ(handler()->getClasses("common"), (std::vector<std::string>{"flag", "word", "hero"}));
    // Embedded files are read where they are installed and are not copied to storage.
    EXPECT_FALSE(std::filesystem::exists(storage() / "assets"));
}

TEST_F(AssetLoadHandlerTest, LoadsTakeTheListLastFirstAndEmptyScenesCompleteAFrameLater)
{
    writeAllInstalled();
    auto main = start(config("embed"));
    ASSERT_TRUE(platform::net::testing::pumpUntil([&] { return !main->calls.empty(); }, 200, 0));
    listen(gpuEX::events::AssetEvent::ASSET_LOAD_COMPLETE);

    handler()->load("common", log->function());
    // The scene is already loaded, so the callback has run by the time load() returns. A caller
    // must be ready for that.
    EXPECT_EQ(log->calls.size(), 1u);
    EXPECT_EQ(events, std::vector<std::string>{"AssetManagerEvent/asset_load_complete common"});

    events.clear();
    handler()->load("empty", log->function());
    // An empty scene reports on a later frame, and its event carries null in place of the scene
    // name.
    EXPECT_EQ(log->calls.size(), 1u);
    stepFrames(2);
    EXPECT_EQ(log->calls.size(), 2u);
    EXPECT_EQ(events, std::vector<std::string>{"AssetManagerEvent/asset_load_complete null"});
    EXPECT_EQ(handler()->loadedList(), std::vector<std::string>{"common"});

    events.clear();
    // loads() takes the names out of the caller's own vector until it is empty, so a list that is
    // needed again must be copied first.
    auto list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"begin", "empty", "common"});
    handler()->loads(list, log->function());
    // The callback runs once for the whole list, taking the count from 2 to 3, and one event with
    // null data stands for the three scenes.
    ASSERT_TRUE(platform::net::testing::pumpUntil([&] { return log->calls.size() == 3; }, 200, 0));
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(events, std::vector<std::string>{"AssetManagerEvent/asset_load_complete null"});
    // Loaded by itself, "empty" stayed off this list; loaded as part of a list, it is on it.
    EXPECT_EQ(handler()->loadedList(), (std::vector<std::string>{"begin", "common", "empty"}));
    EXPECT_TRUE(trace.contains("경고 : Scene [empty]에는 Scene을 지정하고 어쌧이 하나도 할당되지 않았습니다."));

    handler()->unloads({"begin", "empty"});
    // "begin" is dropped, while "empty", which has no assets, stays listed.
    EXPECT_EQ(handler()->loadedList(), (std::vector<std::string>{"common", "empty"}));
}

TEST_F(AssetLoadHandlerTest, ASecondLoadWaitsUntilTheFirstHasCompletedInEitherOrder)
{
    // The third pair asks for the same scene twice: the second call still waits and then gets its
    // own callback and event.
    for (const auto& order : std::vector<std::pair<std::string, std::string>>{{"common", "begin"}, {"begin", "common"}, {"common", "common"}}) {
        const std::string first = order.first;  // plain names: the callbacks capture them
        const std::string second = order.second;
        SCOPED_TRACE(first + " then " + second);
        // The rounds share one test object, so the pipeline is rebuilt to keep the scenes and
        // listeners of one round out of the next.
        resetPipeline();
        writeAllInstalled();
        auto main = start(config("embed"));
        ASSERT_TRUE(platform::net::testing::pumpUntil([&] { return !main->calls.empty(); }, 200, 0));
        // Start-up has loaded "common". Without this unload, loading it would complete at once and
        // the second call would have nothing to wait for.
        handler()->unload("common");
        events.clear();
        listen(gpuEX::events::AssetEvent::ASSET_LOAD_COMPLETE);
        std::vector<std::string> done;
        handler()->load(first, Function::of(log, "first", [&] { done.push_back(first); }));
        handler()->load(second, Function::of(log, "second", [&] { done.push_back(second); }));
        EXPECT_TRUE(trace.contains("Scene [" + second + "] waits until the load in progress ends"));
        ASSERT_TRUE(platform::net::testing::pumpUntil([&] { return done.size() == 2; }, 200, 0));
        EXPECT_EQ(done, (std::vector<std::string>{first, second}));
        EXPECT_EQ(events, (std::vector<std::string>{"AssetManagerEvent/asset_load_complete " + first,
                                                    "AssetManagerEvent/asset_load_complete " + second}));
        // The set sorts the names and folds common/common into one entry, which is how
        // loadedList() is expected to report them.
        std::set<std::string> loaded{first, second};
        EXPECT_EQ(handler()->loadedList(), (std::vector<std::string>(loaded.begin(), loaded.end())));
    }
}

TEST_F(AssetLoadHandlerTest, UnknownScenesAndLookUpsOnUnloadedScenesThrowTheirMessages)
{
    writeAllInstalled();
    auto main = start(config("embed"));
    ASSERT_TRUE(platform::net::testing::pumpUntil([&] { return !main->calls.empty(); }, 200, 0));
    // The error must come out of the call itself; reaching ADD_FAILURE means that nothing was
    // thrown.
    try {
        handler()->load("nowhere", log->function());
        ADD_FAILURE();
    } catch (const platform::core::Error& error) {
        EXPECT_EQ(error.message(), "존재하지 않는 Scene을 로드하려 했습니다. AssetManager.SCENEX을 활용하거나, "
                                   "AssetManager.sceneList를 활용해서 사용해주세요");
    }
    auto list = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"nowhere"});
    try {
        handler()->loads(list, log->function());
        ADD_FAILURE();
    } catch (const platform::core::Error& error) {
        // The list form names the scene it was asked for, so the check looks for that part of the
        // message.
        EXPECT_NE(error.message().find("사용해주세요. 로드 한 Scene : nowhere"), std::string::npos);
    }
    // "begin" is installed and configured but not loaded, which is enough for a look-up to throw.
    // The message gives the loaded scenes and the class asked for.
    try {
        (void)handler()->getTexture("begin", "intro");
        ADD_FAILURE();
    } catch (const platform::core::Error& error) {
        EXPECT_EQ(error.message(), "begin을 아직 로드 하지 않았거나 존재 하지 않는 scene입니다. 현재 로드된 Scene : [ "
                                   "common ], 호출한 클래스 : intro");
    }
    EXPECT_EQ(handler()->loadedList(), std::vector<std::string>{"common"});
}

TEST_F(AssetLoadHandlerTest, AFileThatCannotBeReadLeavesTheSceneUnfinishedAndForgotten)
{
    writeAllInstalled();
    // The atlas and the first texture stay readable, so one unreadable file is enough to fail the
    // whole scene.
    std::filesystem::remove(install() / "assets" / "common" / "hero1.atf");
    auto main = start(config("embed"));
    // There is no success to wait for, so a fixed number of frames is stepped before checking that
    // nothing started.
    stepFrames(20);
    EXPECT_TRUE(main->calls.empty());
    EXPECT_TRUE(handler()->loadedList().empty());
    EXPECT_TRUE(trace.contains("Scene [common] could not be loaded"));
}

TEST_F(AssetLoadHandlerTest, PathsFromTheConfigurationCannotLeaveTheirFolder)
{
    writeAllInstalled();
    // The file exists and holds a valid atlas, so the load must fail because of where the file
    // lies, not because of its content.
    write(install().parent_path() / "outside.xml", HeroXml);
    std::string text = config("embed");
    // The first match is the url attribute in the win_osx sets; the path and name attributes stay
    // as they were.
    auto at = text.find("assets/common/hero.xml");
    text.replace(at, std::string("assets/common/hero.xml").size(), "../outside.xml");
    auto main = start(text);
    stepFrames(20);
    EXPECT_TRUE(main->calls.empty());
    EXPECT_TRUE(trace.contains("../outside.xml"));
}

TEST_F(AssetLoadHandlerTest, ARootWithoutTheContractEndsStartUpWithAnError)
{
    writeAllInstalled();
    listen(gpuEX::events::AssetEvent::INITIALIZED);
    // The last argument asks for a root without IGpuMain. Start-up then ends before the
    // initialized event and before a scene is loaded.
    start(config("embed"), "en", false);
    stepFrames(10);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(trace.contains("IGpuMain"));
    EXPECT_TRUE(handler()->loadedList().empty());
}

// A loopback asset server that serves the install folder's files and counts what it is asked for.
class DownloadRoadTest : public AssetLoadHandlerTest {
protected:
    void SetUp() override
    {
        // "begin" alone is installed. "common" and its "en" group exist on the server, so a start
        // that loads them has downloaded them unless the test itself put them on disk.
        writeGroup(install(), "begin", "intro");
        writeGroup(m_served, "common", "hero");
        writeGroup(m_served, "en", "word");
        // The capture leaves out the leading slash, so `path` is spelled like a configured url.
        // With the slash it would be an absolute path, and joining it below would drop the served
        // folder.
        server.routes().Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            std::string path = request.matches[1];
            {
                // This runs on the server's thread while a test may be reading the list.
                std::lock_guard lock(m_mutex);
                requested.push_back(path);
            }
            auto file = m_served / path;
            // exchange() clears the switch in the same step, so one asset request fails and the
            // next is served. The prefix is tested first, so a request for /probe does not use the
            // failure up.
            if ((path.rfind("assets/", 0) == 0 && failFirst.exchange(false)) || !std::filesystem::exists(file)) {
                response.status = 404;
                return;
            }
            auto bytes = platform::fs::FileIO::readBytes(file);
            response.set_content(std::string(bytes.begin(), bytes.end()), "application/octet-stream");
        });
        server.start();
    }
    // The configuration with the served files' sizes.
    std::string served(const std::string& type, const std::string& version = "v1")
    {
        // Keys are relative to the served folder, which matches the urls in config(). The "begin"
        // files are not served here and keep their fallback sizes.
        std::map<std::string, std::size_t> sizes;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_served)) {
            if (entry.is_regular_file()) {
                sizes[std::filesystem::relative(entry.path(), m_served).string()] = entry.file_size();
            }
        }
        return config(type, server.url("/"), version, sizes);
    }
    std::vector<std::string> requestedPaths()
    {
        std::lock_guard lock(m_mutex);
        return requested;
    }
    bool pumpUntilStarted(const std::shared_ptr<gpuextest::TestMain>& main)
    {
        return platform::net::testing::pumpUntil([&] {
            // On the download road "initializeDownload" is called first, so a list that is merely
            // not empty does not mean that start-up has ended.
            return !main->calls.empty() && main->calls.back() == "start";
        });
    }

    nettest::LoopbackServer server;
    std::atomic<bool> failFirst{false};
    std::vector<std::string> requested;

private:
    support::TempFolder m_servedFolder{"qv-gpuex-served"};
    // Refers into m_servedFolder, which therefore has to be declared before it.
    const std::filesystem::path& m_served = m_servedFolder.path();
    std::mutex m_mutex;

public:
    ~DownloadRoadTest() override
    {
        // The route uses m_mutex and other members that are destroyed before `server`, so the
        // server must stop here, before member destruction begins.
        server.stop();
    }
};

TEST_F(DownloadRoadTest, DownloadsEveryMissingFileThenLoadsCommonFromStorage)
{
    listen(gpuEX::core::download::AssetDownloadEvent::COMPLETE_ASSET_DOWNLOAD);
    listen(gpuEX::events::AssetEvent::ASSET_LOAD_COMPLETE);
    auto main = start(served("all"));
    ASSERT_TRUE(pumpUntilStarted(main));
    EXPECT_EQ(main->calls, (std::vector<std::string>{"initializeDownload", "start"}));
    // Two groups of three files, hero and word.
    EXPECT_EQ(requestedPaths().size(), 6u);
    EXPECT_EQ(requestedPaths().front(), "assets/common/hero.xml");
    EXPECT_TRUE(std::filesystem::exists(storage() / "assets" / "en" / "word1.atf"));
    // A completed record drops its url list and keeps the version and the flag.
    EXPECT_EQ(record(), std::vector<std::string>{"<downloadInfo version=\"v1\" complete=\"true\"/>"});
    // The installed "begin" loads before the download has finished; "common" has to wait for the
    // completion event, as its files are not on disk earlier.
    EXPECT_EQ(events, (std::vector<std::string>{"AssetManagerEvent/asset_load_complete begin",
                                                "complete_asset_download null",
                                                "AssetManagerEvent/asset_load_complete common"}));
    EXPECT_EQ(handler()->getTexture("common", "flag")->pixelAt(0.5, 0.5), 0xFFFF0000u);
    EXPECT_TRUE(handler()->downloaded());
}

TEST_F(DownloadRoadTest, ARecordResumesWithTheMissingFilesAndCountsTheListedBytes)
{
    // Storage holds the three hero files but the record lists two, so hero1.atf is requested
    // again: the record decides, not the file's presence. With the three word files that makes
    // four requests.
    writeGroup(storage(), "common", "hero");
    write(storage() / "downloadInfo.xml",
          std::string("<downloadInfo version=\"v1\" complete=\"false\"><downloaded><url>assets/common/hero.xml</url>"
                      "<url>assets/common/hero0.atf</url></downloaded></downloadInfo>"));
    listen(gpuEX::core::download::AssetDownloadEvent::PROGRESS_ASSET_DOWNLOAD);
    auto main = start(served("all"));
    ASSERT_TRUE(pumpUntilStarted(main));
    EXPECT_EQ(requestedPaths().size(), 4u);
    EXPECT_EQ(requestedPaths().front(), "assets/common/hero1.atf");
    ASSERT_FALSE(percents.empty());
    // The first report already counts the recorded files. With the fallback sizes they would be
    // 100 + 200 of 1200 bytes, or 0.25; served() fills in real sizes, so the value is used as a
    // floor.
    EXPECT_GE(percents.front(), 300.0 / 1200.0);
}

TEST_F(DownloadRoadTest, ARecordListingEverythingFinishesAtOnceAndANewVersionStartsAfresh)
{
    // The record lists all six urls but belongs to v1, and the configuration says v2. The list
    // then counts for nothing and six files are requested.
    write(storage() / "downloadInfo.xml",
          std::string("<downloadInfo version=\"v1\" complete=\"false\"><downloaded><url>assets/common/hero.xml</url>"
                      "<url>assets/common/hero0.atf</url><url>assets/common/hero1.atf</url><url>assets/en/word.xml</url>"
                      "<url>assets/en/word0.atf</url><url>assets/en/word1.atf</url></downloaded></downloadInfo>"));
    write(storage() / "assets" / "stale.bin", std::string("old"));
    auto main = start(served("all", "v2"));
    ASSERT_TRUE(pumpUntilStarted(main));
    // A version change also removes old files that the record does not name.
    EXPECT_FALSE(std::filesystem::exists(storage() / "assets" / "stale.bin"));
    EXPECT_EQ(requestedPaths().size(), 6u);
}

TEST_F(DownloadRoadTest, ARecordOfThisVersionListingEverythingButIncompleteNeedsNoRequest)
{
    writeGroup(storage(), "common", "hero");
    writeGroup(storage(), "en", "word");
    write(storage() / "downloadInfo.xml",
          std::string("<downloadInfo version=\"v1\" complete=\"false\"><downloaded><url>assets/common/hero.xml</url>"
                      "<url>assets/common/hero0.atf</url><url>assets/common/hero1.atf</url><url>assets/en/word.xml</url>"
                      "<url>assets/en/word0.atf</url><url>assets/en/word1.atf</url></downloaded></downloadInfo>"));
    auto main = start(served("all"));
    ASSERT_TRUE(pumpUntilStarted(main));
    EXPECT_TRUE(requestedPaths().empty());
    // With the same version and a full list there is nothing to fetch, yet the record is still
    // rewritten from incomplete to complete.
    EXPECT_EQ(record(), std::vector<std::string>{"<downloadInfo version=\"v1\" complete=\"true\"/>"});
}

TEST_F(DownloadRoadTest, LanguageDownloadsReadCommonLangFromTheInstallFolder)
{
    // The server has hero too, so an unwanted request for it would succeed and show up in the list
    // below.
    writeGroup(install(), "common", "hero");
    auto main = start(served("language"));
    ASSERT_TRUE(pumpUntilStarted(main));
    EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"assets/en/word.xml", "assets/en/word0.atf", "assets/en/word1.atf"}));
    const auto& units = handler()->catalogue().at("common");
    // One unit for each group under the scene. Their storage urls differ because hero is read from
    // the install folder and word from storage.
    ASSERT_EQ(units.size(), 2u);
    EXPECT_NE(units[0].storageURL, units[1].storageURL);
}

TEST_F(DownloadRoadTest, AFailedFileAsksAndYesTriesItAgain)
{
    device("iPhone OS 6.1");
    // The probe goes to the local server, so the failure under test is the one refused file and
    // not an unreachable network.
    runtime::managers::NetworkProbeSetting::targetURL(server.url("/probe"));
    failFirst = true;
    auto main = start(served("all"));
    ASSERT_TRUE(platform::net::testing::pumpUntil([&] { return !alerts.empty(); }));
    EXPECT_TRUE(trace.contains("커넥션 실패"));
    ASSERT_EQ(alerts.size(), 1u);
    // An alert's values are message, title and button labels. closeAlert() takes a label's
    // position: 0 is Yes, 1 is No.
    EXPECT_EQ(alerts[0][0].toText(), "Network connection failed\nTry agin?");
    EXPECT_EQ(alerts[0][2].toText(), "Yes,No");
    closeAlert(0);
    ASSERT_TRUE(pumpUntilStarted(main));
    // The retry carries on with the same download, so "initializeDownload" is not called a second
    // time.
    EXPECT_EQ(main->calls, (std::vector<std::string>{"initializeDownload", "start"}));
    EXPECT_FALSE(platform::system::System::exitRequested());
}

TEST_F(DownloadRoadTest, AnsweringNoToAFailedFileQuitsTheApplication)
{
    device("iPhone OS 6.1");
    runtime::managers::NetworkProbeSetting::targetURL(server.url("/probe"));
    failFirst = true;
    auto main = start(served("all"));
    ASSERT_TRUE(platform::net::testing::pumpUntil([&] { return !alerts.empty(); }));
    closeAlert(1);
    stepFrames(2);
    EXPECT_TRUE(platform::system::System::exitRequested());
    // Quitting leaves the download unfinished, so "start" does not follow.
    EXPECT_EQ(main->calls, std::vector<std::string>{"initializeDownload"});
}

TEST_F(DownloadRoadTest, OfflineDevicesAreAskedInTheirLanguageUntilTheNetworkAnswers)
{
    device("iPhone OS 6.1");
    // Names under .invalid are reserved and do not resolve, so this probe cannot succeed.
    runtime::managers::NetworkProbeSetting::targetURL("ftp://offline.invalid/");
    // The device reports "ko" while the configuration below calls its language "kr"; the alert is
    // expected in Korean.
    platform::system::Capabilities::override({.language = "ko"});
    std::string text = served("all");
    // 20, 4 and 5 are the lengths of the texts searched for, so the tags are swapped whole.
    text.replace(text.find("<langs>en,ko</langs>"), 20, "<langs>en,kr</langs>");
    text.replace(text.find("<en>"), 4, "<kr>");
    text.replace(text.find("</en>"), 5, "</kr>");
    auto main = start(text, "kr");
    ASSERT_TRUE(platform::net::testing::pumpUntil([&] { return !alerts.empty(); })) << ::testing::PrintToString(trace.lines());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0][1].toText(), "알림");
    EXPECT_EQ(alerts[0][2].toText(), "예");
    EXPECT_TRUE(main->calls.empty());
    // The network comes back; "Try again" probes at once, without waiting for the system to report a change.
    runtime::managers::NetworkObserver::to()->changeTargetURL(server.url("/probe"));
    // A reachable target alone changes nothing; start-up stays held until the alert is answered.
    stepFrames(2);
    EXPECT_TRUE(main->calls.empty());
    closeAlert(0);
    ASSERT_TRUE(platform::net::testing::pumpUntil([&] { return !main->calls.empty(); }));
    EXPECT_EQ(main->calls.front(), "initializeDownload");
    // Still one alert: the probe after the answer succeeded, so the question was not repeated.
    EXPECT_EQ(alerts.size(), 1u);
}

}  // namespace
