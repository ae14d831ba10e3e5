/*
 * Puts a test in front of a chosen screen and device: the system name, the descriptor's
 * orientation, the window size and, on request, a device record with a given model. The helpers of
 * ScreenTest write to shared platform state, so a test calls them before the code that reads that
 * state. RuntimeTest, the base, resets that state around each test, so nothing set here carries
 * over to the next one.
 */
#pragma once

#include "tests/runtime/RuntimeFixture.h"

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/system/ApplicationDescriptor.h"
#include "platform/system/Capabilities.h"
#include "platform/system/NativeApplication.h"
#include "platform/system/NativeSides.h"

#include <memory>
#include <optional>
#include <string>

namespace runtime::testing {

// A native side of the device services that answers only "deviceInfo", with the given model.
class ModelSide final : public platform::system::NativeSide {
public:
    explicit ModelSide(std::string model) : m_model(std::move(model)) {}

    std::optional<platform::core::Value> call(const std::string& name, const platform::core::Arguments&) override
    {
        if (name != "deviceInfo") {
            return platform::core::Value();
        }
        platform::core::ValueRecord fields;
        // Blanks model along with the rest, so the real model has to be assigned after the loop.
        for (const char* field : {"model", "version", "uuid", "name", "systemName", "advertisingIdentifier", "device",
                                  "product", "manufacturer", "hardware", "versionSDK", "androidID", "serial"}) {
            fields[field] = "";
        }
        fields["model"] = m_model;
        return platform::core::Value::record(std::move(fields));
    }

private:
    std::string m_model;
};

// A stage of a given window size on a desktop system (no native side), with the descriptor's aspect ratio.
class ScreenTest : public RuntimeTest {
protected:
    // The base constructor has already reset the capabilities, so this name holds until a test
    // overrides it.
    ScreenTest() { system("Mac OS 10.8"); }

    static void system(const std::string& os) { platform::system::Capabilities::override({.os = os}); }

    static void aspectRatio(const std::string& value)
    {
        platform::system::ApplicationDescriptor descriptor;
        descriptor.initialWindow.aspectRatio = value;
        platform::system::NativeApplication::nativeApplication()->applicationDescriptor(descriptor);
    }

    // An Android device whose native record names the model.
    static void deviceModel(const std::string& model)
    {
        system("Linux 3.4 Android");
        // Registered before initialize() so that the wrapper finds a side; the factory keeps its
        // own copy of the model because it can outlive this call.
        platform::system::NativeSides::add(basic::Basic::EXTENSION_ID,
                                           [model](const std::string&, const platform::system::StatusSink&) {
                                               return std::make_unique<ModelSide>(model);
                                           });
        basic::Basic::to()->initialize();
    }

    static std::shared_ptr<platform::display::Stage> stageOf(int width, int height)
    {
        // Window and full screen end up the same size, whatever the stage started with.
        auto stage = platform::core::make<platform::display::Stage>(1024, 768);
        stage->resizeTo(width, height);
        stage->fullScreenSize(width, height);
        return stage;
    }
};

}  // namespace runtime::testing
