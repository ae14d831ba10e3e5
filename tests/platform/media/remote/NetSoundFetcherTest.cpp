#include "platform/media/remote/NetSoundFetcher.h"

#include "platform/media/PcmBuffer.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"
#include "tests/support/TempFolder.h"
#include "tests/platform/net/NetTestSupport.h"

#include <fstream>
#include <iterator>

using namespace platform;
using media::Sound;

namespace {

class NetSoundFetcherTest : public nettest::NetTest {
protected:
    NetSoundFetcherTest()
    {
        media::testing::resetSoundMixer();
        media::Sound::remoteFetcher(media::netSoundFetcher());
        media::PcmBuffer pcm;
        pcm.sampleRateHz = 8000;
        pcm.samples.assign(2400, 0.25f);  // 300 ms
        auto path = folder.file("tone.wav");
        media::writeWavFile(path, pcm);
        std::ifstream file(path, std::ios::binary);
        wav.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        server.routes().Get("/tone.wav", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(wav, "audio/wav");
        });
        server.routes().Get("/held.wav", [this](const httplib::Request&, httplib::Response& res) {
            server.gate.wait();
            res.set_content(wav, "audio/wav");
        });
        server.start();
    }
    ~NetSoundFetcherTest() override { media::testing::resetSoundMixer(); }

    support::TempFolder folder;
    std::string wav;
    nettest::LoopbackServer server;
};

}  // namespace

TEST_F(NetSoundFetcherTest, AnHttpSoundArrivesThroughTheUrlLoaderAndWaitingChannelsStart)
{
    auto sound = core::make<Sound>();
    auto log = core::make<nettest::EventLog>();
    log->listen(sound, {"open", "progress", "complete", "ioError"});
    sound->load(server.url("/tone.wav"));
    auto channel = sound->play();
    ASSERT_TRUE(pumpUntil([&] { return log->ended(); }));
    EXPECT_EQ(log->withoutProgress(), (std::vector<std::string>{"open", "complete"}));
    EXPECT_DOUBLE_EQ(sound->length(), 300);
    EXPECT_DOUBLE_EQ(sound->bytesLoaded(), static_cast<double>(wav.size()));
    EXPECT_TRUE(channel->isActive());
}

TEST_F(NetSoundFetcherTest, AMissingSoundIsAStreamErrorAndCloseStopsALoadInFlight)
{
    auto missing = core::make<Sound>();
    auto log = core::make<nettest::EventLog>();
    log->listen(missing, {"complete", "ioError"});
    missing->load(server.url("/missing.wav"));
    ASSERT_TRUE(pumpUntil([&] { return log->ended(); }));
    EXPECT_EQ(log->entries(), std::vector<std::string>{"ioError Error #2032: Stream Error. URL: " +
                                                       server.url("/missing.wav")});

    auto held = core::make<Sound>();
    auto heldLog = core::make<nettest::EventLog>();
    heldLog->listen(held, {"complete", "ioError"});
    held->load(server.url("/held.wav"));
    held->close();
    server.gate.open();
    stepFrames(5);
    EXPECT_TRUE(heldLog->entries().empty());
    EXPECT_FALSE(held->isBuffering());
}
