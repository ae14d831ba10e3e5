/*
 * Runs the asset pipeline from configuration to loaded scenes. The GPU layer's root event triggers
 * startUp(), which derives the settings step by step and then loads "common", or "begin" followed
 * by the download. Loads go through one gate, m_loading: a request either starts or joins
 * m_waiting, and each way a load can end reopens the gate and calls or posts runWaiting(). Single
 * loads and list loads share loadScene() and startLoader(); a non-null m_loadList tells them apart
 * when a loader reports back.
 */
#include "gpuEX/asset/AssetLoadHandler.h"

#include "gpuEX/asset/AssetFileLoader.h"
#include "gpuEX/asset/AssetMovieLoader.h"
#include "gpuEX/asset/AsyncTextureLoader.h"
#include "gpuEX/asset/SceneCatalog.h"
#include "gpuEX/asset/StartupChoice.h"
#include "gpuEX/asset/UnitPath.h"
#include "gpuEX/core/DownloadManager.h"
#include "gpuEX/core/IGpuMain.h"
#include "gpuEX/core/download/AssetDownloadEvent.h"
#include "gpuEX/core/download/AssetDownloadProxy.h"
#include "gpuEX/events/AssetEvent.h"
#include "gpuEX/types/PublishType.h"
#include "gpuEX/utils/XmlText.h"
#include "runtime/basic/Basic.h"
#include "runtime/basic/events/NativeAlertEvent.h"
#include "runtime/core/ApplicationConfig.h"
#include "runtime/managers/NetworkObserver.h"
#include "runtime/managers/ValidateManager.h"
#include "runtime/types/OSType.h"
#include "runtime/utils/FunctionExecutor.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/fs/ApplicationFolders.h"
#include "platform/gpu/Gpu.h"
#include "platform/loop/MainLoop.h"
#include "platform/net/URLRequest.h"
#include "platform/system/Capabilities.h"

namespace gpuEX::asset {

using platform::core::Function;
using runtime::core::ApplicationConfig;
using runtime::net::XmlElement;
using utils::XmlText;

// The constructor is public so that make() can reach it, but it asks for this private type, which
// is complete only in this source file. Other code therefore has to go through at().
struct AssetLoadHandler::Enforcer {};

namespace {

// Hands out the slot itself, not a copy, so that at() can fill it and resetAssetLoadHandler() can
// empty it; the next at() then builds a new handler.
std::shared_ptr<AssetLoadHandler>& instanceSlot()
{
    static std::shared_ptr<AssetLoadHandler> instance;
    return instance;
}

// The configuration as the debug output may show it: every url attribute without credentials and query.
XmlElement scrubbed(XmlElement element)
{
    // The element was passed by value, so only the copy for the trace changes and m_config keeps
    // its URLs whole.
    for (auto& [name, value] : element.attributes) {
        if (name == "url") {
            value = platform::net::displayURL(value);
        }
    }
    for (auto& child : element.children) {
        child = scrubbed(std::move(child));
    }
    return element;
}

const std::string MissingSceneMessage = "존재하지 않는 Scene을 로드하려 했습니다. AssetManager.SCENEX을 활용하거나, "
                                        "AssetManager.sceneList를 활용해서 사용해주세요";

}  // namespace

AssetLoadHandler::AssetLoadHandler(Enforcer) {}

AssetLoadHandler::~AssetLoadHandler() = default;

const std::shared_ptr<AssetLoadHandler>& AssetLoadHandler::at()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = platform::core::make<AssetLoadHandler>(Enforcer{});
    }
    return instance;
}

void AssetLoadHandler::initialize(const std::shared_ptr<platform::gpu::Gpu>& gpuLayer, const XmlElement& config,
                                  const std::optional<std::string>& language)
{
    if (!gpuLayer) {
        throw platform::core::ArgumentError("AssetLoadHandler.initialize needs the GPU layer's instance");
    }
    // The configuration is copied because startUp() reads it later, when the root exists and the
    // caller's element may be gone.
    m_config = config;
    m_gpu = gpuLayer;
    m_stage = gpuLayer->nativeStage();
    m_requestLanguage = language;
    runtime::basic::Basic::to()->initialize();
    platform::core::trace(XmlText::write(scrubbed(config)));
    // Registered before start(), so that the event cannot be raised while nobody listens.
    gpuLayer->addEventListener(platform::gpu::Gpu::ROOT_CREATED, Function::of(self<AssetLoadHandler>(), &AssetLoadHandler::onRootCreated));
    gpuLayer->start();
    ApplicationConfig::setStage(m_stage);
}

void AssetLoadHandler::onRootCreated(platform::events::Event& /*event*/)
{
    startUp();
}

// The order of the steps matters. The size needs publish type, ETC1 flag and base; the download
// manager needs size and language as well; the catalogue needs the download manager's folder and
// flags. The listener is removed at the end, so a later root event does not repeat the start.
void AssetLoadHandler::startUp()
{
    choosePublishType();
    m_sceneNames = StartupChoice::split(XmlText::childText(m_config, "scene"), ',');
    m_assetVersion = XmlText::childText(m_config, "assetVersion");
    const XmlElement* designData = m_config.child("designData");
    // Without design data the base becomes an empty string, not an empty optional, so
    // fitGpuLayer() may dereference it. Anything other than "w" is treated as fitting by height.
    m_base = designData ? designData->attribute("base").value_or("") : "";
    chooseSize();
    chooseLanguage();
    createDownloadManager();
    fitGpuLayer();
    buildCatalogue();
    m_gpu->removeEventListener(platform::gpu::Gpu::ROOT_CREATED,
                               Function::of(self<AssetLoadHandler>(), &AssetLoadHandler::onRootCreated));
    // Checked before any scene is loaded, because rootStart() uses the result of the same cast
    // without a test.
    if (!dynamic_cast<core::IGpuMain*>(m_gpu->root().get())) {
        throw platform::core::Error("GPU 레이어의 시작 클래스는 IGpuMain을 구현해야 합니다. 시작 클래스에 IGpuMain을 "
                                    "구현해 주세요.");
    }
    dispatchEvent(platform::core::make<events::AssetEvent>(events::AssetEvent::INITIALIZED));
    // With the assets at hand "common" is loaded directly and its end starts the root. Otherwise
    // "begin" comes first, its end starts the download, and downloadComplete() later loads
    // "common".
    if (m_download->isEmbed() || m_download->downloaded()) {
        load("common", rootStart());
    } else {
        load("begin", Function::of(self<AssetLoadHandler>(), &AssetLoadHandler::startDownload));
    }
}

// Whatever is neither iOS nor Android counts as WIN_OSX. The ETC1 exception is looked up for
// Android alone; without a device record or product name the flag stays false and the size-based
// texture set is used.
void AssetLoadHandler::choosePublishType()
{
    using runtime::types::OSType;
    if (OSType::isIOS()) {
        m_publishType = types::PublishType::IOS;
    } else if (OSType::isAndroid()) {
        m_publishType = types::PublishType::ANDROID;
    } else {
        m_publishType = types::PublishType::WIN_OSX;
    }
    m_noEtc1 = false;
    if (m_publishType != types::PublishType::ANDROID) {
        return;
    }
    auto device = ApplicationConfig::deviceInfo();
    if (!device || !device->product) {
        platform::core::trace("no device record: Use ETC1");
        return;
    }
    m_noEtc1 = StartupChoice::isNoEtc1Device(*device->product);
    platform::core::trace(*device->product, m_noEtc1 ? "Use RBGA" : "Use ETC1");
}

void AssetLoadHandler::chooseSize()
{
    auto screen = ApplicationConfig::fullScreenRect();
    // The side compared with the offered sizes has to be the one the design is fitted by, the same
    // choice fitGpuLayer() makes for the scale.
    double side = m_base == "w" ? screen.width : screen.height;
    std::vector<double> sizes;
    if (const XmlElement* sizesElement = m_config.child("sizes")) {
        // The sizes are listed per publish type, as comma-separated text in a child element named
        // after the type. If there is none, chooseSize() gets an empty or unmatched list and
        // decides from the rest.
        for (const auto& text : StartupChoice::split(XmlText::childText(*sizesElement, m_publishType), ',')) {
            sizes.push_back(platform::core::Value(text).toNumber());
        }
    }
    m_size = StartupChoice::chooseSize(side, sizes, m_noEtc1);
}

// Picks from the requested language, the system's languages, the configured "langs" and
// "langDefault". m_language has to hold a value afterwards, since createDownloadManager() and
// buildCatalogue() dereference it.
void AssetLoadHandler::chooseLanguage()
{
    auto kind = runtime::types::OSType::type();
    bool iosOrMac = kind == runtime::types::OSType::IOS || kind == runtime::types::OSType::MAC;
    m_languages = StartupChoice::adjustSystemLanguages(platform::system::Capabilities::languages(), iosOrMac);
    m_language = StartupChoice::chooseLanguage(m_requestLanguage, m_languages,
                                               StartupChoice::split(XmlText::childText(m_config, "langs"), ','),
                                               XmlText::childText(m_config, "langDefault"));
}

void AssetLoadHandler::createDownloadManager()
{
    core::DownloadManager::Options options;
    // A missing "download" element, or no "scenes" entry for this publish type, leaves the option
    // at its default value instead of failing.
    if (const XmlElement* download = m_config.child("download")) {
        options.download = *download;
    }
    if (const XmlElement* scenes = m_config.child("scenes")) {
        if (const XmlElement* forType = scenes->child(m_publishType)) {
            options.scenes = *forType;
        }
    }
    options.publishType = m_publishType;
    options.size = m_size;
    options.language = *m_language;
    options.noEtc1 = m_noEtc1;
    m_download = platform::core::make<core::DownloadManager>(self<AssetLoadHandler>(), std::move(options));
    m_storage = m_download->storage();
}

void AssetLoadHandler::fitGpuLayer()
{
    const XmlElement* designData = m_config.child("designData");
    const XmlElement* format = designData ? designData->child("designFormat") : nullptr;
    m_designWidth = format ? XmlText::number(*format, "width") : std::numeric_limits<double>::quiet_NaN();
    m_designHeight = format ? XmlText::number(*format, "height") : std::numeric_limits<double>::quiet_NaN();
    // The scale is chosen asset size over design size along the fitted side: with base "w", size
    // 1536 and design width 768 it is 2. Without a designFormat the design sizes are NaN and so is
    // the scale.
    ApplicationConfig::assetScale(m_base == "w" ? m_size / m_designWidth : m_size / m_designHeight);
    m_contentRect = StartupChoice::contentRect(*m_base, m_designWidth, m_designHeight, ApplicationConfig::fullScreenRect());
    ApplicationConfig::gpuLayer(ApplicationConfig::GpuLayer{
        .root = m_gpu->root(), .base = *m_base, .designWidth = m_designWidth, .designHeight = m_designHeight});
    // Comes last, when the asset scale and the layer's root, base and design size have been handed
    // over.
    ApplicationConfig::setupGpuLayer();
}

void AssetLoadHandler::buildCatalogue()
{
    const XmlElement* scenes = m_config.child("scenes");
    SceneCatalog::Options options;
    // Points into m_config, which outlives the build; it is null when the configuration has no
    // scenes for this publish type.
    options.scenes = scenes ? scenes->child(m_publishType) : nullptr;
    // Names the texture variant: "rbga" for devices without ETC1, otherwise "size" plus the size's
    // text, so a size written 1024 gives "size1024".
    options.textureSet = m_noEtc1 ? "rbga" : "size" + platform::core::Value(m_size).toText();
    options.sceneNames = m_sceneNames;
    options.language = *m_language;
    options.installURL = folderURL(platform::fs::ApplicationFolders::installFolder());
    options.storageURL = folderURL(m_download->storageFolder());
    options.isEmbed = m_download->isEmbed();
    options.downloadType = m_download->downloadType();
    m_catalogue = SceneCatalog::build(options);
}

platform::core::Function AssetLoadHandler::rootStart() const
{
    // main is a raw pointer into root, so the function is bound to root rather than to the
    // handler. The cast is not tested here because startUp() has already thrown for a root of
    // another type.
    auto root = m_gpu->root();
    auto* main = dynamic_cast<core::IGpuMain*>(root.get());
    return Function::of(root, "IGpuMain.start", [main] { main->start(); });
}

void AssetLoadHandler::startDownload()
{
    // On a PC the download starts without asking for the network; elsewhere the answer of the
    // network observer decides between downloadStart() and the alert.
    if (runtime::types::OSType::isPC() || m_publishType == types::PublishType::WIN_OSX) {
        downloadStart();
        return;
    }
    registerReachability();
}

// The observer may answer inside regist(), before its id is known here. removeReachability() then
// has no id to remove and only sets m_answeredWhileRegistering, and the registration is taken back
// as soon as regist() returns. If no answer came, the id is kept for later removal.
void AssetLoadHandler::registerReachability()
{
    auto self = this->self<AssetLoadHandler>();
    m_registering = true;
    m_answeredWhileRegistering = false;
    std::uint32_t id = runtime::managers::NetworkObserver::regist(
        platform::core::make<runtime::utils::FunctionExecutor>(Function::of(self, &AssetLoadHandler::onConnected)),
        platform::core::make<runtime::utils::FunctionExecutor>(Function::of(self, &AssetLoadHandler::notConnectedAlert)));
    m_registering = false;
    if (m_answeredWhileRegistering) {
        runtime::managers::NetworkObserver::remove(id);
    } else {
        m_reachabilityId = id;
    }
}

// Both answers end the registration through this method, so one registration leads to one
// reaction. Without a registration, as on the PC path, it does nothing.
void AssetLoadHandler::removeReachability()
{
    if (m_registering) {
        m_answeredWhileRegistering = true;
    }
    if (m_reachabilityId) {
        runtime::managers::NetworkObserver::remove(*m_reachabilityId);
        m_reachabilityId.reset();
    }
}

void AssetLoadHandler::onConnected()
{
    downloadStart();
}

void AssetLoadHandler::notConnectedAlert()
{
    removeReachability();
    auto texts = StartupChoice::notConnectedTexts(m_language.value_or(""));
    const auto& basic = runtime::basic::Basic::to();
    // The flag keeps the CLOSED listener from being added twice when the alert is asked for again
    // before it was closed; onAlertClosed() clears it along with the listener.
    if (!m_listeningToAlert) {
        m_listeningToAlert = true;
        basic->addEventListener(runtime::basic::events::NativeAlertEvent::CLOSED,
                                Function::of(self<AssetLoadHandler>(), &AssetLoadHandler::onAlertClosed));
    }
    basic->showAlert(texts.title.value_or(""), texts.message.value_or(""), {texts.button});
}

void AssetLoadHandler::onAlertClosed(platform::events::Event& /*event*/)
{
    m_listeningToAlert = false;
    runtime::basic::Basic::to()->removeEventListener(runtime::basic::events::NativeAlertEvent::CLOSED,
                                                     Function::of(self<AssetLoadHandler>(), &AssetLoadHandler::onAlertClosed));
    // "Try again" asks the network afresh instead of hearing the answer that led to the alert again; the
    // registration then waits for the new answer.
    runtime::managers::NetworkObserver::to()->probeAgain();
    registerReachability();
}

void AssetLoadHandler::downloadStart()
{
    removeReachability();
    if (auto* main = dynamic_cast<core::IGpuMain*>(m_gpu->root().get())) {
        // The root hears of the download before the manager starts, so it can prepare before the
        // first progress or completion is reported.
        main->initializeDownload();
    }
    m_download->start();
}

// Only reports. It neither ends a load nor stops the manager; onSceneFailed(), for one, calls
// endLoad() itself afterwards.
void AssetLoadHandler::assetsDamaged(const std::string& what)
{
    platform::core::trace("download stopped: the assets are damaged: " + what);
    dispatchEvent(platform::core::make<events::AssetEvent>(events::AssetEvent::ASSET_DAMAGED, platform::core::Value(what)));
}

void AssetLoadHandler::downloadComplete()
{
    dispatchEvent(platform::core::make<core::download::AssetDownloadEvent>(
        core::download::AssetDownloadEvent::COMPLETE_ASSET_DOWNLOAD));
    // If a load is still running, "common" joins the queue like any other request and the root
    // starts once it is through.
    load("common", rootStart());
}

// Also false before startUp() has created the download manager.
bool AssetLoadHandler::downloaded() const
{
    return m_download && m_download->downloaded();
}

double AssetLoadHandler::fps() const
{
    return m_stage ? m_stage->frameRate() : std::numeric_limits<double>::quiet_NaN();
}

// A scene that is already loaded completes inside this call: onComplete runs before load()
// returns.
void AssetLoadHandler::load(const std::string& scene, const Function& onComplete)
{
    if (!m_catalogue.contains(scene)) {
        // An unknown name while idle replaces the last request before the throw. While a load
        // runs, its callback and list must stay untouched, or that load would lose its end.
        if (!m_loading) {
            m_onComplete = onComplete;
            m_loadList.reset();
        }
        throw platform::core::Error(MissingSceneMessage);
    }
    if (m_loading) {
        // The same scene too: it then completes at once after the running load, so each caller hears its own end.
        platform::core::trace("Scene [" + scene + "] waits until the load in progress ends");
        m_waiting.push_back({scene, nullptr, onComplete});
        return;
    }
    m_onComplete = onComplete;
    m_loadList.reset();
    loadScene(scene, false);
}

void AssetLoadHandler::loads(const std::shared_ptr<std::vector<std::string>>& scenes, const Function& onComplete)
{
    // A null list counts as an empty one and completes at once. It also keeps list non-null in
    // m_waiting, which is how runWaiting() tells a list from a single scene.
    auto list = scenes ? scenes : std::make_shared<std::vector<std::string>>();
    if (m_loading) {
        platform::core::trace("A list of scenes waits until the load in progress ends");
        m_waiting.push_back({std::nullopt, list, onComplete});
        return;
    }
    m_onComplete = onComplete;
    m_loadList = list;
    // Set here and not left to loadScene(), which does not set it for scenes already loaded; the
    // gate must be closed for the whole list. Unlike in load(), names are checked only when their
    // turn comes.
    m_loading = true;
    nextOfList();
}

// Ends a load that did not succeed, after a failure or an unload: m_onComplete is not called, but
// the waiting loads go on.
void AssetLoadHandler::endLoad()
{
    m_loading = false;
    m_loadingScene.clear();
    runWaiting();
}

void AssetLoadHandler::runWaiting()
{
    // Requests that end at once, such as scenes already loaded, are worked off in this loop; the
    // first one that really has to load sets m_loading and stops it. The entry is taken off the
    // queue before it is started, because load() and loads() can come back here through their
    // completion.
    while (!m_loading && !m_waiting.empty()) {
        auto next = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (next.list) {
            loads(next.list, next.onComplete);
        } else {
            load(*next.scene, next.onComplete);
        }
    }
}

// Goes one of three ways: a scene already present completes at once, one without units completes
// on a later frame, and the others get a loader. fromList decides whether the end leads to the
// next name or to completeSingle().
void AssetLoadHandler::loadScene(const std::string& scene, bool fromList)
{
    auto entry = m_loaded.find(scene);
    if (entry != m_loaded.end()) {
        const auto& loader = entry->second;
        // An entry without loader is a unit-less scene from an earlier list and counts as loaded.
        // For a loader still at work nothing is done here; its own callback carries on.
        if (!loader || loader->loaded()) {
            if (fromList) {
                nextOfList();
            } else {
                completeSingle(scene);
            }
        }
        return;
    }
    m_loading = true;
    m_loadingScene = scene;
    if (m_catalogue.at(scene).empty()) {
        platform::core::trace("경고 : Scene [" + scene + "]에는 Scene을 지정하고 어쌧이 하나도 할당되지 않았습니다.");
        auto self = this->self<AssetLoadHandler>();
        if (fromList) {
            // The null entry makes the scene show up in loadedList() and be skipped next time. A
            // unit-less scene loaded singly leaves no entry and reports completion without a name.
            m_loaded[scene] = nullptr;
            runtime::managers::ValidateManager::registFrame(Function::of(self, "emptyListScene", [this] { nextOfList(); }));
        } else {
            runtime::managers::ValidateManager::registFrame(
                Function::of(self, "emptyScene", [this] { completeSingle(std::nullopt); }));
        }
        return;
    }
    startLoader(scene, fromList);
}

void AssetLoadHandler::startLoader(const std::string& scene, bool /*fromList*/)
{
    // The handler owns the loader through m_loaded, so a strong reference in the callbacks would
    // tie the two into a cycle and neither would be freed.
    std::weak_ptr<AssetLoadHandler> weak = self<AssetLoadHandler>();
    auto onLoaded = [weak](const std::string& name) {
        if (auto handler = weak.lock()) {
            // Asked when the loader ends. After a list's last name m_loadList is empty but not
            // null, so the call still goes to nextOfList(), which then finishes the list.
            handler->onSceneLoaded(name, static_cast<bool>(handler->m_loadList));
        }
    };
    auto onFailed = [weak](const std::string& name, const std::string& reason) {
        if (auto handler = weak.lock()) {
            handler->onSceneFailed(name, reason);
        }
    };
    const auto& units = m_catalogue.at(scene);
    std::shared_ptr<data::AssetLoaderBase> loader;
    // The first unit's type picks the loader for the whole scene; front() is valid because
    // loadScene() has already dealt with scenes without units.
    if (units.front().type == "swf") {
        loader = platform::core::make<AssetMovieLoader>(scene, units, onLoaded, onFailed);
    } else {
        loader = platform::core::make<AssetFileLoader>(scene, units, onLoaded, onFailed);
    }
    // Entered before start(), since a loader may report during that call and onSceneFailed() looks
    // for it here.
    m_loaded[scene] = loader;
    loader->start();
}

void AssetLoadHandler::onSceneLoaded(const std::string& scene, bool fromList)
{
    if (fromList) {
        nextOfList();
    } else {
        completeSingle(scene);
    }
}

void AssetLoadHandler::onSceneFailed(const std::string& scene, const std::string& reason)
{
    platform::core::trace("Scene [" + scene + "] could not be loaded and is forgotten:", reason);
    auto entry = m_loaded.find(scene);
    if (entry != m_loaded.end()) {
        // The loader is inside its own call: release it on a later turn.
        auto keep = entry->second;
        // Without this, a later load of the scene would find the unfinished loader and loadScene()
        // would return without doing anything.
        m_loaded.erase(entry);
        platform::loop::MainLoop::instance().post([keep] {});
        // A downloaded file that does not parse or decode goes, so that the next start fetches it again; one
        // that could not be read (EIO, too many open files) is no fault of the file and stays.
        if (auto* base = dynamic_cast<data::AssetLoaderBase*>(keep.get()); base && base->fileDamaged() && m_download) {
            m_download->discard(base->currentFile());
        }
    }
    // One failure gives up the rest of the list, and its onComplete is not called. The damage is
    // reported while m_loading is still set, so a load requested by a listener joins the queue,
    // which endLoad() then works off.
    m_loadList.reset();
    assetsDamaged("scene " + scene + ": " + reason);
    endLoad();
}

void AssetLoadHandler::nextOfList()
{
    if (!m_loadList) {
        return;
    }
    if (m_loadList->empty()) {
        finishList();
        return;
    }
    std::string scene = m_loadList->back();
    m_loadList->pop_back();
    if (!m_catalogue.contains(scene)) {
        m_loadList.reset();
        // The list ends here; what waits may go on when the error has been reported.
        m_loading = false;
        m_loadingScene.clear();
        auto self = this->self<AssetLoadHandler>();
        // The throw below leaves this method, so the queue is resumed from a later turn of the
        // main loop; the captured pointer keeps the handler alive until then. Scenes the list has
        // already loaded stay loaded.
        platform::loop::MainLoop::instance().post([self] { self->runWaiting(); });
        throw platform::core::Error(MissingSceneMessage + ". 로드 한 Scene : " + scene);
    }
    loadScene(scene, true);
}

void AssetLoadHandler::finishList()
{
    // Copied because the callback may start another load, which overwrites m_onComplete.
    auto onComplete = m_onComplete;
    m_loadList.reset();
    // Cleared before the callback, so a load requested there starts immediately, ahead of those
    // waiting; runWaiting() then finds the gate closed and leaves the queue alone.
    m_loading = false;
    m_loadingScene.clear();
    onComplete.call();
    dispatchEvent(platform::core::make<events::AssetEvent>(events::AssetEvent::ASSET_LOAD_COMPLETE));
    runWaiting();
}

void AssetLoadHandler::completeSingle(const std::optional<std::string>& scene)
{
    auto onComplete = m_onComplete;
    m_loading = false;
    m_loadingScene.clear();
    onComplete.call();
    // The event carries the scene's name, or null for a scene without units; a finished list sends
    // it without a value.
    dispatchEvent(platform::core::make<events::AssetEvent>(
        events::AssetEvent::ASSET_LOAD_COMPLETE, scene ? platform::core::Value(*scene) : platform::core::Value(nullptr)));
    runWaiting();
}

void AssetLoadHandler::unload(const std::string& scene)
{
    auto entry = m_loaded.find(scene);
    // Entries without loader are left in place, so unit-less scenes from a list stay in
    // loadedList().
    if (entry == m_loaded.end() || !entry->second) {
        return;
    }
    auto loader = entry->second;
    m_loaded.erase(entry);
    loader->dispose();
    // Unloading the scene in hand gives up its load, and the rest of its list with it: onComplete
    // is not called and the next waiting load starts.
    if (m_loading && scene == m_loadingScene) {
        platform::core::trace("Scene [" + scene + "] was unloaded while it loaded: its load ends");
        m_loadList.reset();
        endLoad();
    }
}

void AssetLoadHandler::unloads(const std::vector<std::string>& scenes)
{
    for (const auto& scene : scenes) {
        unload(scene);
    }
}

// In name order, as the map keeps it. A scene whose loader is still at work is included, because
// it is entered before it starts.
std::vector<std::string> AssetLoadHandler::loadedList() const
{
    std::vector<std::string> names;
    for (const auto& entry : m_loaded) {
        names.push_back(entry.first);
    }
    return names;
}

// The reference is good only while the scene stays in m_loaded, so it should be used at once, as
// the getters below do. className serves only the error text, which also lists the present scenes.
IAssetLoader& AssetLoadHandler::loaderFor(const std::string& scene, const std::string& className) const
{
    auto entry = m_loaded.find(scene);
    if (entry != m_loaded.end() && entry->second) {
        return *entry->second;
    }
    std::string names;
    for (const auto& name : loadedList()) {
        // The separator goes before each name but the first: "a" and "b" give "a, b".
        names += (names.empty() ? "" : ", ") + name;
    }
    throw platform::core::Error(scene + "을 아직 로드 하지 않았거나 존재 하지 않는 scene입니다. 현재 로드된 Scene : [ " +
                                names + " ], 호출한 클래스 : " + className);
}

std::shared_ptr<platform::gpu::Texture> AssetLoadHandler::getTexture(const std::string& scene,
                                                                     const std::string& className) const
{
    return loaderFor(scene, className).getTexture(className);
}

std::optional<std::vector<std::shared_ptr<platform::gpu::Texture>>> AssetLoadHandler::getTextures(
    const std::string& scene, const std::string& className) const
{
    return loaderFor(scene, className).getTextures(className);
}

std::optional<platform::display::Point> AssetLoadHandler::getResetPoint(const std::string& scene,
                                                                        const std::string& className) const
{
    return loaderFor(scene, className).getResetPoint(className);
}

std::vector<std::string> AssetLoadHandler::getClasses(const std::string& scene) const
{
    // There is no single class to name here, so the error text for a missing scene gets an empty
    // one.
    return loaderFor(scene, "").classes();
}

namespace testing {

void resetAssetLoadHandler()
{
    auto& instance = instanceSlot();
    if (instance) {
        // Loaders are disposed and the registration removed explicitly, since dropping the slot
        // frees the handler only if nobody else still holds it.
        for (const auto& [name, loader] : instance->m_loaded) {
            if (loader) {
                loader->dispose();
            }
        }
        instance->m_loaded.clear();
        if (instance->m_reachabilityId) {
            runtime::managers::NetworkObserver::remove(*instance->m_reachabilityId);
        }
        instance.reset();
    }
    resetAsyncTextureLoader();
    core::download::testing::resetStallTimeout();
}

}  // namespace testing

}  // namespace gpuEX::asset
