#pragma once

#include "runtime/basic/Basic.h"
#include "runtime/core/ApplicationConfig.h"
#include "runtime/managers/PauseManager.h"
#include "runtime/managers/StageManager.h"
#include "runtime/managers/StageSoundMananger.h"
#include "runtime/media/sound/SoundLoader.h"
#include "runtime/managers/ValidateManager.h"
#include "runtime/utils/Alarm.h"

#include "tests/support/LoopFixture.h"

#include "platform/core/Function.h"
#include "platform/core/Object.h"
#include "platform/media/SoundMixer.h"
#include "platform/net/NetworkInfo.h"
#include "platform/system/Capabilities.h"
#include "platform/system/NativeApplication.h"
#include "platform/system/NativeSides.h"

#include <memory>
#include <string>
#include <vector>

namespace runtime::testing {

// Remembers the arguments of every call it gets; Function::of(log, &CallLog::record) is one function per log.
class CallLog final : public platform::core::Object {
public:
    void record(const platform::core::Arguments& args) { calls.push_back(args); }
    platform::core::Function function() { return platform::core::Function::of(this, &CallLog::record); }
    // The first argument of each call as text, one entry per call.
    std::vector<std::string> firstArguments() const
    {
        std::vector<std::string> texts;
        for (const auto& args : calls) {
            texts.push_back(args.empty() ? "" : args.front().toText());
        }
        return texts;
    }

    std::vector<platform::core::Arguments> calls;
};

// A fresh loop and fresh runtime singletons around every test; renders are counted so that a test can see a
// handler ask for one.
class RuntimeTest : public support::LoopTest {
protected:
    RuntimeTest()
    {
        resetRuntime();
        loop().renderer([this] { ++renders; });
    }
    ~RuntimeTest() override { resetRuntime(); }

    static void resetRuntime()
    {
        core::testing::resetApplicationConfig();
        managers::testing::resetStageManager();
        basic::testing::resetBasic();
        utils::testing::resetAlarms();
        media::sound::testing::releasePlayers();
        managers::testing::resetValidateManager();
        managers::testing::resetPauseManager();
        managers::testing::resetStageSoundMananger();
        platform::media::testing::resetSoundMixer();
        platform::system::testing::resetNativeSides();
        platform::system::testing::resetCapabilities();
        platform::system::testing::resetNativeApplication();
        platform::net::testing::resetNetworkInfo();
    }

    int renders = 0;
};

}  // namespace runtime::testing
