/*
 * Gives tests of the GPU asset pipeline a closed world to run in: a root that records the calls it
 * receives, a native side that records alerts, and folders inside a temporary directory. The
 * fixture resets the singletons, then start() builds a stage and a Gpu, hands both the Gpu and an
 * XML configuration to AssetLoadHandler, and runs a few frames. Tests read the outcome from the
 * returned root, the alerts list or the folders. A test that needs a certain device sets it up
 * with device(), and closeAlert() plays the user's answer.
 */
#pragma once

#include "gpuEX/asset/AssetLoadHandler.h"
#include "gpuEX/asset/AsyncTextureLoader.h"
#include "gpuEX/core/IGpuMain.h"
#include "runtime/managers/NetworkObserver.h"
#include "runtime/managers/NetworkProbeSetting.h"
#include "runtime/net/XmlDocument.h"
#include "tests/support/TempFolder.h"
#include "tests/runtime/RuntimeFixture.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/fs/ApplicationFolders.h"
#include "platform/fs/FileIO.h"
#include "platform/gpu/AtfFile.h"
#include "platform/gpu/Gpu.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/net/HttpClient.h"
#include "platform/system/ApplicationDescriptor.h"
#include "platform/system/NativeSides.h"
#include "platform/system/System.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace gpuextest {

// The GPU layer's root in tests: it records the calls of the pipeline.
class TestMain final : public platform::display::Sprite, public gpuEX::core::IGpuMain {
public:
    void initializeDownload() override { calls.push_back("initializeDownload"); }
    void start() override { calls.push_back("start"); }
    // Names are kept in the order the calls came, so a test can check the sequence as well as the
    // fact.
    std::vector<std::string> calls;
};

// A device-services side that records alerts and answers "deviceInfo" with a product name.
class AlertSide final : public platform::system::NativeSide {
public:
    AlertSide(std::string product, platform::system::StatusSink status, std::vector<platform::core::Arguments>* alerts)
        : m_product(std::move(product)), m_status(std::move(status)), m_alerts(alerts)
    {
    }
    std::optional<platform::core::Value> call(const std::string& name, const platform::core::Arguments& args) override
    {
        if (name == "showAlert") {
            // Recording does not answer the alert: the call falls through to the empty value
            // below, and the answer comes later through closeAlert().
            m_alerts->push_back(args);
        }
        if (name == "deviceInfo") {
            platform::core::ValueRecord fields;
            // All the listed fields are present as empty text before product is filled in, so a
            // reader finds each key and only the product can differ between devices.
            for (const char* field : {"model", "version", "uuid", "name", "systemName", "advertisingIdentifier",
                                      "device", "product", "manufacturer", "hardware", "versionSDK", "androidID",
                                      "serial"}) {
                fields[field] = "";
            }
            fields["product"] = m_product;
            return platform::core::Value::record(std::move(fields));
        }
        return platform::core::Value();
    }

private:
    std::string m_product;
    platform::system::StatusSink m_status;
    // Not owned: it points at the fixture's alerts, which must outlive this side.
    std::vector<platform::core::Arguments>* m_alerts;
};

// Fresh runtime singletons, pipeline and GPU stand-in around each test, with install and storage folders in a
// temporary folder of its own.
class PipelineTest : public runtime::testing::RuntimeTest {
protected:
    PipelineTest()
    {
        // The reset comes first so that it cannot undo the folders, capabilities and descriptor
        // set below.
        resetPipeline();
        std::filesystem::create_directories(m_root / "install");
        platform::fs::ApplicationFolders::installFolder(m_root / "install");
        platform::fs::ApplicationFolders::dataRoot(m_root / "data");
        platform::system::Capabilities::override({.os = "Windows 10"});
        platform::system::ApplicationDescriptor descriptor;
        descriptor.initialWindow.aspectRatio = "landscape";
        platform::system::NativeApplication::nativeApplication()->applicationDescriptor(descriptor);
    }
    // This body runs before the members are destroyed, so the temporary folder, the Gpu and the
    // alerts list still exist during the resets.
    ~PipelineTest() override
    {
        resetPipeline();
        platform::fs::testing::resetApplicationFolders();
    }

    // Both ends of the fixture call this, so a singleton added here is reset before the test as
    // well as after it.
    static void resetPipeline()
    {
        gpuEX::asset::testing::resetAssetLoadHandler();
        runtime::managers::testing::resetNetworkObserver();
        runtime::managers::testing::resetNetworkProbeSetting();
        platform::gpu::testing::resetGpu();
        platform::net::testing::resetHttp();
        platform::movie::testing::resetApplicationDomains();
        platform::system::testing::resetSystem();
    }

    std::filesystem::path install() const { return m_root / "install"; }
    std::filesystem::path storage() const { return platform::fs::ApplicationFolders::storageFolder(); }

    // A device with the OS text whose device services record alerts and name the product.
    void device(const std::string& os, const std::string& product = "")
    {
        platform::system::Capabilities::override({.os = os});
        platform::system::NativeSides::add(runtime::basic::Basic::EXTENSION_ID,
                                           [this, product](const std::string&, const platform::system::StatusSink& sink) {
                                               // The sink is known only once the factory has run,
                                               // so closeAlert() must wait until the native side
                                               // has been created. If a side is made again, the
                                               // newest sink is the one used.
                                               m_sink = sink;
                                               return std::make_unique<AlertSide>(product, sink, &alerts);
                                           });
    }
    // Answers the open alert with the button.
    void closeAlert(int button)
    {
        // The button number travels as text in the status event; the frame after it gives the
        // pipeline a turn to react.
        m_sink("CLOSED_ALERT", std::to_string(button));
        stepFrames(1);
    }

public:
    // An 8 x 8 texture file of one colour.
    static std::vector<std::uint8_t> atf(std::uint32_t argb = 0xFF336699, int side = 8)
    {
        auto pixels = platform::core::make<platform::display::BitmapData>(side, side, true, argb);
        return platform::gpu::AtfFile::encode(4, {pixels});
    }

protected:
    static runtime::net::XmlElement xml(const std::string& text)
    {
        auto document = runtime::net::XmlDocument::parse(text);
        // The text must be well-formed XML with a root element, since the result is used directly.
        // The root is copied out because the local document handle ends here.
        return *document->root();
    }
    static void write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
    {
        platform::fs::FileIO::writeAtomically(path, bytes);
    }
    static void write(const std::filesystem::path& path, const std::string& text)
    {
        platform::fs::FileIO::writeAtomically(path, text);
    }

    // Starts the pipeline on a 1024 x 768 stage with the configuration and runs the turns that follow.
    std::shared_ptr<TestMain> start(const std::string& config, const std::optional<std::string>& language = "en",
                                    bool withMain = true)
    {
        auto stage = platform::core::make<platform::display::Stage>(1024, 768);
        stage->fullScreenSize(1024, 768);
        // The Gpu gets a function that makes its root instead of a finished object. With withMain
        // false that root is a plain Sprite without the IGpuMain interface, which lets a test see
        // how the pipeline copes with such a root.
        gpu = platform::core::make<platform::gpu::Gpu>(
            [withMain]() -> std::shared_ptr<platform::display::DisplayObject> {
                if (withMain) {
                    return platform::core::make<TestMain>();
                }
                return platform::core::make<platform::display::Sprite>();
            },
            stage);
        gpuEX::asset::AssetLoadHandler::at()->initialize(gpu, xml(config), language);
        stepFrames(4);
        // The cast gives null when the root is no TestMain, so callers that pass withMain as false
        // must not use the result.
        return std::dynamic_pointer_cast<TestMain>(gpu->root());
    }
    static const std::shared_ptr<gpuEX::asset::AssetLoadHandler>& handler() { return gpuEX::asset::AssetLoadHandler::at(); }

    // Held by the fixture so that the Gpu stays alive after start() has returned.
    std::shared_ptr<platform::gpu::Gpu> gpu;
    std::vector<platform::core::Arguments> alerts;

private:
    support::TempFolder m_folder{"qv-gpuex"};
    // Must stay below m_folder: members are initialised in the order they are declared, and path()
    // needs a finished folder.
    const std::filesystem::path& m_root = m_folder.path();
    platform::system::StatusSink m_sink;
};

}  // namespace gpuextest
