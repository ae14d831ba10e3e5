#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/MainLoop.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace platform::net {
class URLLoader;
class URLRequest;
}  // namespace platform::net

namespace platform::movie {

class ApplicationDomain;
class LoaderInfo;

// Where a loaded movie's classes go: the given domain (ApplicationDomain::currentDomain() for the application's
// own art), or, when null, a new child domain of the current one.
struct LoaderContext {
    std::shared_ptr<ApplicationDomain> applicationDomain;
};

// Loads a movie file or an image (PNG, JPEG, GIF) and shows it as its only child. Paths and file: URLs are read
// from disk, http: and https: URLs through platform/net. Notices go to contentLoaderInfo() on later turns of the
// loop. A load in progress keeps the loader alive; a new load or close() drops the earlier one without notices.
// The child list belongs to the loader: adding or removing children from outside throws.
class Loader final : public display::DisplayObjectContainer {
public:
    Loader();
    ~Loader() override;
    void onMade() override;

    void load(const std::string& url, const LoaderContext& context = {});
    void load(const net::URLRequest& request, const LoaderContext& context = {});
    // Stops a load in progress; no further notice of it is sent.
    void close();
    // Removes the content and sends "unload" (when there was content); a loaded movie's library leaves its domain.
    void unload();

    std::shared_ptr<display::DisplayObject> content() const;
    const std::shared_ptr<LoaderInfo>& contentLoaderInfo() const { return m_info; }

    std::shared_ptr<display::DisplayObject> addChild(const std::shared_ptr<display::DisplayObject>& child) override;
    std::shared_ptr<display::DisplayObject> addChildAt(const std::shared_ptr<display::DisplayObject>& child,
                                                       int index) override;
    std::shared_ptr<display::DisplayObject> removeChild(const std::shared_ptr<display::DisplayObject>& child) override;
    std::shared_ptr<display::DisplayObject> removeChildAt(int index) override;
    void removeChildren(int beginIndex = 0, int endIndex = std::numeric_limits<int>::max()) override;
    void setChildIndex(const std::shared_ptr<display::DisplayObject>& child, int index) override;

private:
    void startFile(const std::string& path);
    void startHttp(const net::URLRequest& request);
    void onHttpNotice(const std::string& type, const std::shared_ptr<events::Event>& event);
    void onBytes(std::uint64_t generation, const std::vector<std::uint8_t>& bytes);
    void useContent(const std::shared_ptr<display::DisplayObject>& content);
    void sendIOError(std::string text, int errorID);
    void send(const std::shared_ptr<events::Event>& event);

    std::shared_ptr<LoaderInfo> m_info;
    LoaderContext m_context;
    std::string m_sourcePath;  // the file (or URL) a movie's own files are found beside
    loop::TaskId m_pendingTask = 0;
    std::shared_ptr<net::URLLoader> m_http;  // the request in flight, if any (it keeps itself alive while it runs)
    std::uint64_t m_generation = 0;          // counts loads; a notice of an earlier load is dropped
    std::shared_ptr<Loader> m_selfWhileLoading;  // an HTTP load keeps its loader alive until it ends
};

}  // namespace platform::movie
