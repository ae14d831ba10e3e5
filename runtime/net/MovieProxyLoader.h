#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/Loader.h"
#include "runtime/interfaces/ILoader.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::movie {
class LoaderInfo;
}

namespace runtime::net {

// Loads a movie file or an image through the platform's loader, which it shows as its only child, and sends
// the load notices on as its own ("progress", "httpStatus", "init", "ioError", "open", "complete", "unload"),
// each only to listeners of its type. Looks up the classes of a loaded movie by name.
class MovieProxyLoader : public platform::display::DisplayObjectContainer, public interfaces::ILoader {
public:
    // Makes a new display object of a loaded movie's class.
    using DisplayClass = std::function<std::shared_ptr<platform::display::DisplayObject>()>;

    explicit MovieProxyLoader(std::string url = "", platform::movie::LoaderContext context = {});
    void onMade() override;

    void loadURL(const std::string& url, const platform::movie::LoaderContext& context = {}) override;
    // The class of that name in the loaded file's code domain; an empty one for a definition that makes no
    // display object. Throws IllegalOperationError "NAME definition not found in URL" when nothing defines it.
    DisplayClass getClass(const std::string& className) const;

    bool loaded() const { return m_loaded; }
    double percent() const override { return m_percent; }
    const std::string& url() const { return m_url; }

    // The loaded display object (a movie's main object, or a bitmap for an image), and the load information.
    std::shared_ptr<platform::display::DisplayObject> content() const { return m_loader->content(); }
    const std::shared_ptr<platform::movie::LoaderInfo>& contentLoaderInfo() const;

    bool dispatchEvent(const std::shared_ptr<platform::events::Event>& event) override;

private:
    void listen();
    void onNotice(const std::shared_ptr<platform::events::Event>& event);

    std::shared_ptr<platform::movie::Loader> m_loader;
    std::string m_pendingUrl;
    platform::movie::LoaderContext m_pendingContext;
    bool m_loaded = false;
    double m_percent = 0;
    std::string m_url;
};

}  // namespace runtime::net
