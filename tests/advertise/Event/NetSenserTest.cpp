#include "advertise/Event/NetSenser.h"

#include "advertise/Event/ImgEvent.h"
#include "advertise/Event/InfoEvent.h"

#include "tests/advertise/AdTestSupport.h"

#include "runtime/net/XmlDocument.h"

#include "platform/display/Bitmap.h"

#include <gtest/gtest.h>

namespace advertise::event {
namespace {

using platform::core::make;

class NetSenserTest : public adtest::BannerTest {
protected:
    std::shared_ptr<NetSenser> sensor(const std::string& url)
    {
        return make<NetSenser>(url, platform::core::Function::of(results, "result", [this](platform::core::Value result) {
            results->calls.push_back({result.get("type").toText() +
                                      (result.get("status").isUndefined() ? "" : " " + result.get("status").toText())});
        }));
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> all;
        for (const auto& call : results->calls) {
            all.push_back(call.front().toText());
        }
        return all;
    }
    void settle()
    {
        pumpUntil([] { return platform::net::HttpClient::instance().activeTransfers() == 0; });
        stepFrames(3);
    }

    struct Log final : platform::core::Object {
        std::vector<platform::core::Arguments> calls;
    };
    std::shared_ptr<Log> results = make<Log>();
};

TEST_F(NetSenserTest, ReportsOnlineOfflineAndTheFailureOfAProbeThatGotNoAnswer)
{
    auto online = sensor(servers.probe.url("/"));
    online->ping();
    settle();
    EXPECT_EQ(texts(), std::vector<std::string>{"HttpStatus online"});

    results->calls.clear();
    servers.probe.stop();
    networkChanges();
    settle();
    EXPECT_EQ(texts(), (std::vector<std::string>{"HttpStatus offline", "Error"}));
}

TEST_F(NetSenserTest, PausedItHearsNoAnswerAndNoChangeUntilItResumesAndDestroyedItIsSilent)
{
    auto probe = sensor(servers.probe.url("/"));
    probe->ping();
    probe->pause();
    settle();
    networkChanges();
    settle();
    EXPECT_TRUE(results->calls.empty());

    probe->resume();
    probe->resume();
    networkChanges();
    settle();
    EXPECT_EQ(texts(), std::vector<std::string>{"HttpStatus online"}) << "listening twice is listening once";

    probe->destroy();
    probe->ping();
    probe->resume();
    networkChanges();
    settle();
    EXPECT_EQ(results->calls.size(), 1u);
}

TEST(AdvertEvents, CopiesKeepTheirPayloadAndPrintIt)
{
    auto xml = runtime::net::XmlDocument::parse("<list/>");
    auto info = make<InfoEvent>(InfoEvent::DATA_LOAD_COMPLETE, xml);
    auto infoCopy = std::dynamic_pointer_cast<InfoEvent>(info->clone());
    ASSERT_NE(infoCopy, nullptr);
    EXPECT_EQ(infoCopy->xml(), xml);
    EXPECT_EQ(infoCopy->type(), "data_load_complete");
    EXPECT_NE(info->toString().find("InfoEvent"), std::string::npos);

    auto img = make<platform::display::Bitmap>();
    auto image = make<ImgEvent>(ImgEvent::IMAGE_LOAD_COMPLETE, img, true);
    auto imageCopy = std::dynamic_pointer_cast<ImgEvent>(image->clone());
    ASSERT_NE(imageCopy, nullptr);
    EXPECT_EQ(imageCopy->img(), img);
    EXPECT_TRUE(imageCopy->bubbles());
    EXPECT_EQ(ImgEvent::IMAGE_LOAD_COMPLETE, InfoEvent::DATA_LOAD_COMPLETE);
    EXPECT_NE(image->toString().find("ImgEvent"), std::string::npos);
}

}  // namespace
}  // namespace advertise::event
