#pragma once

#include "gpuEX/asset/data/SceneData.h"
#include "runtime/net/XmlDocument.h"

#include "platform/core/Function.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
class Stage;
}  // namespace platform::display
namespace platform::gpu {
class Gpu;
class Texture;
}  // namespace platform::gpu
namespace gpuEX::core {
class DownloadManager;
class IGpuMain;
}  // namespace gpuEX::core

namespace gpuEX::asset {

class IAssetLoader;

namespace testing {
// Drops the handler with its scenes, its download manager and the texture uploader.
void resetAssetLoadHandler();
}  // namespace testing

// The pipeline's entry: from the configuration XML it chooses publish type, size, language and texture set,
// fits the GPU layer's root, builds the scene catalogue and takes the road to scene "common" (through scene
// "begin" and the download when the assets are not there yet). Scenes load on demand, one load at a time: a load
// asked for while another runs waits until that one has ended, so the first always completes.
// A singleton (at()); it owns the download manager and one loader per loaded scene.
class AssetLoadHandler final : public platform::events::EventDispatcher {
    struct Enforcer;

public:
    explicit AssetLoadHandler(Enforcer);
    ~AssetLoadHandler() override;

    static const std::shared_ptr<AssetLoadHandler>& at();

    void initialize(const std::shared_ptr<platform::gpu::Gpu>& gpuLayer, const runtime::net::XmlElement& config,
                    const std::optional<std::string>& language);

    void load(const std::string& scene, const platform::core::Function& onComplete);
    // Loads the scenes last name first, taking each name off the caller's list.
    void loads(const std::shared_ptr<std::vector<std::string>>& scenes, const platform::core::Function& onComplete);
    void unload(const std::string& scene);
    void unloads(const std::vector<std::string>& scenes);
    std::shared_ptr<platform::gpu::Texture> getTexture(const std::string& scene, const std::string& className) const;
    std::optional<std::vector<std::shared_ptr<platform::gpu::Texture>>> getTextures(const std::string& scene,
                                                                                   const std::string& className) const;
    std::optional<platform::display::Point> getResetPoint(const std::string& scene, const std::string& className) const;
    std::vector<std::string> getClasses(const std::string& scene) const;
    std::vector<std::string> loadedList() const;

    void downloadComplete();
    // The assets cannot be used and no retry mends them: a debug line and "AssetManagerEvent/asset_damaged"
    // with what failed (a text whose URLs are shown without credentials and query already).
    void assetsDamaged(const std::string& what);

    double designWidth() const { return m_designWidth; }
    double designHeight() const { return m_designHeight; }
    const std::optional<std::string>& base() const { return m_base; }
    std::vector<std::string> sceneList() const { return m_sceneNames; }
    const platform::display::Rectangle& contentRect() const { return m_contentRect; }
    const std::optional<std::string>& language() const { return m_language; }
    const std::string& assetVersion() const { return m_assetVersion; }
    const std::shared_ptr<core::DownloadManager>& download() const { return m_download; }
    bool downloaded() const;
    double fps() const;
    double mainScaleGpu() const { return m_mainScaleGpu; }
    void mainScaleGpu(double value) { m_mainScaleGpu = value; }

    const std::string& publishType() const { return m_publishType; }
    double size() const { return m_size; }
    const std::map<std::string, std::vector<data::SceneData>>& catalogue() const { return m_catalogue; }

private:
    friend void testing::resetAssetLoadHandler();

    void onRootCreated(platform::events::Event& event);
    void startUp();
    void choosePublishType();
    void chooseSize();
    void chooseLanguage();
    void createDownloadManager();
    void fitGpuLayer();
    void buildCatalogue();
    void startDownload();
    void registerReachability();
    void onConnected();
    void notConnectedAlert();
    void onAlertClosed(platform::events::Event& event);
    void removeReachability();
    void downloadStart();
    void loadScene(const std::string& scene, bool fromList);
    void startLoader(const std::string& scene, bool fromList);
    void onSceneLoaded(const std::string& scene, bool fromList);
    void onSceneFailed(const std::string& scene, const std::string& reason);
    void nextOfList();
    void finishList();
    void endLoad();
    void runWaiting();
    void completeSingle(const std::optional<std::string>& scene);
    IAssetLoader& loaderFor(const std::string& scene, const std::string& className) const;
    platform::core::Function rootStart() const;

    runtime::net::XmlElement m_config;
    std::shared_ptr<platform::gpu::Gpu> m_gpu;
    std::shared_ptr<platform::display::Stage> m_stage;
    std::optional<std::string> m_requestLanguage;
    std::string m_assetVersion;
    std::string m_publishType;
    double m_size = std::numeric_limits<double>::quiet_NaN();
    double m_designWidth = std::numeric_limits<double>::quiet_NaN();
    double m_designHeight = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> m_base;
    std::optional<std::string> m_language;
    std::vector<std::string> m_sceneNames;
    std::map<std::string, std::vector<data::SceneData>> m_catalogue;
    // Scene name to its loader; a scene of a multi-scene load without units has an entry without loader.
    std::map<std::string, std::shared_ptr<IAssetLoader>> m_loaded;
    platform::core::Function m_onComplete;
    std::shared_ptr<std::vector<std::string>> m_loadList;
    // One load or list load at a time: the scene in hand, and the loads asked for meanwhile, in order.
    struct Waiting {
        std::optional<std::string> scene;
        std::shared_ptr<std::vector<std::string>> list;
        platform::core::Function onComplete;
    };
    bool m_loading = false;
    std::string m_loadingScene;
    std::deque<Waiting> m_waiting;
    std::shared_ptr<core::DownloadManager> m_download;
    std::string m_storage;
    bool m_noEtc1 = false;
    platform::display::Rectangle m_contentRect;
    std::vector<std::string> m_languages;
    std::optional<std::uint32_t> m_reachabilityId;
    bool m_registering = false;
    bool m_answeredWhileRegistering = false;
    bool m_listeningToAlert = false;
    double m_mainScaleGpu = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace gpuEX::asset
