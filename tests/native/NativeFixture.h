#pragma once

#include "native/NativeServiceManager.h"
#include "native/android/AdMobConnector.h"
#include "native/android/kakao/KakaoAndroid.h"
#include "native/facebook/Facebook.h"
#include "native/ios/kakao/KakaoiOS.h"

#include "runtime/basic/Basic.h"
#include "runtime/core/ApplicationConfig.h"
#include "runtime/managers/PauseManager.h"
#include "runtime/managers/StageManager.h"
#include "runtime/managers/StageSoundMananger.h"
#include "runtime/utils/Alarm.h"
#include "runtime/managers/ValidateManager.h"

#include "tests/support/TempFolder.h"
#include "tests/support/LoopFixture.h"

#include "platform/core/Function.h"
#include "platform/core/Object.h"
#include "platform/display/Stage.h"
#include "platform/fs/ApplicationFolders.h"
#include "platform/fs/EncryptedLocalStore.h"
#include "platform/system/ApplicationDescriptor.h"
#include "platform/system/Capabilities.h"
#include "platform/system/NativeApplication.h"
#include "platform/system/NativeSides.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::core {
// Values read as their text form in failure messages.
inline void PrintTo(const Value& value, std::ostream* os)
{
    *os << (value.isText() ? "\"" + value.toText() + "\"" : value.toText());
}
}  // namespace platform::core

namespace nativetest {

using Call = std::pair<std::string, platform::core::Arguments>;

// What one fake extension saw, how it answers, and the sink through which a test sends its statuses.
struct NativeScript {
    std::vector<Call> calls;
    std::map<std::string, platform::core::Value> answers;
    std::string failing;  // a function that throws
    platform::system::StatusSink status;
    int contexts = 0;

    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& call : calls) {
            result.push_back(call.first);
        }
        return result;
    }
    // The arguments of the last call of the function; none when it was not called.
    std::optional<platform::core::Arguments> last(const std::string& name) const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->first == name) {
                return it->second;
            }
        }
        return std::nullopt;
    }
};

class FakeSide final : public platform::system::NativeSide {
public:
    explicit FakeSide(NativeScript& script) : m_script(script) {}

    std::optional<platform::core::Value> call(const std::string& name, const platform::core::Arguments& args) override
    {
        m_script.calls.emplace_back(name, args);
        if (name == m_script.failing) {
            throw platform::core::Error("native " + name + " failed");
        }
        auto found = m_script.answers.find(name);
        return found != m_script.answers.end() ? found->second : platform::core::Value();
    }

private:
    NativeScript& m_script;
};

// Remembers the events it hears.
class Heard final : public platform::core::Object {
public:
    void onEvent(const std::shared_ptr<platform::events::Event>& event) { events.push_back(event); }
    platform::core::Function listener() { return platform::core::Function::of(this, &Heard::onEvent); }
    std::vector<std::string> types() const
    {
        std::vector<std::string> result;
        for (const auto& event : events) {
            result.push_back(event->type());
        }
        return result;
    }

    std::vector<std::shared_ptr<platform::events::Event>> events;
};

// A fresh loop, fresh services and singletons, and a temporary data and config root for every test.
class NativeTest : public support::LoopTest {
protected:
    NativeTest()
    {
        platform::fs::ApplicationFolders::dataRoot(root / "data");
        platform::fs::ApplicationFolders::configRoot(root / "config");
        reset();
    }
    ~NativeTest() override
    {
        reset();
        platform::fs::testing::resetApplicationFolders();
    }

    void reset()
    {
        native::testing::resetNativeServiceManager();
        native::android::testing::resetAdMobConnector();
        native::android::kakao::testing::resetKakaoAndroid();
        native::ios::kakao::testing::resetKakaoiOS();
        native::facebook::testing::resetFacebook();
        runtime::core::testing::resetApplicationConfig();
        runtime::managers::testing::resetStageManager();
        runtime::basic::testing::resetBasic();
        runtime::utils::testing::resetAlarms();
        runtime::managers::testing::resetPauseManager();
        runtime::managers::testing::resetStageSoundMananger();
        runtime::managers::testing::resetValidateManager();
        platform::system::testing::resetNativeSides();
        platform::system::testing::resetCapabilities();
        platform::system::testing::resetNativeApplication();
        platform::fs::testing::resetEncryptedLocalStore();
    }

    static void system(const std::string& os) { platform::system::Capabilities::override({.os = os}); }

    // Registers the fake side for an extension id; each context made from it counts.
    void registerSide(const std::string& extensionID, NativeScript& script)
    {
        platform::system::NativeSides::add(extensionID, [&script](const std::string&,
                                                                 const platform::system::StatusSink& sink) {
            script.status = sink;
            ++script.contexts;
            return std::make_unique<FakeSide>(script);
        });
    }

    // Sends a status from the native side; it arrives one turn of the loop later.
    void sendStatus(NativeScript& script, const std::string& code, const std::string& level)
    {
        script.status(code, level);
        advance(1);
    }

    // A landscape app on a stage of the given size.
    void screen(int width, int height)
    {
        platform::system::ApplicationDescriptor descriptor;
        descriptor.initialWindow.aspectRatio = "landscape";
        platform::system::NativeApplication::nativeApplication()->applicationDescriptor(descriptor);
        auto stage = platform::core::make<platform::display::Stage>(1024, 768);
        stage->resizeTo(width, height);
        stage->fullScreenSize(width, height);
        runtime::core::ApplicationConfig::setStage(stage, true);
    }

    support::TempFolder tempFolder{"qv-native-test"};
    const std::filesystem::path& root = tempFolder.path();
    std::shared_ptr<Heard> heard = platform::core::make<Heard>();
};

}  // namespace nativetest
