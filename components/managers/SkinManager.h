#pragma once

#include "runtime/core/EventDispatcherExtends.h"

#include <map>
#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
}

namespace platform::events {
class Event;
}

namespace runtime::net {
class MovieProxyLoader;
}

namespace components::managers {

namespace testing {
// Drops every loader and the instance.
void resetSkinManager();
}  // namespace testing

// Loads each skin file once for the whole run and makes new display objects from it: an instance of a class of
// a movie file, or a nine-slice bitmap over a copy of an image's pixels. When a file arrives it announces it
// with an event whose type is the file's URL, to listeners of that URL only.
class SkinManager final : public runtime::core::EventDispatcherExtends {
    struct Enforcer;

public:
    // The text that marks a movie file's URL, in any letter case.
    static inline const std::string MovieExtension = ".movie.json";

    explicit SkinManager(Enforcer);

    static SkinManager& it();

    // Starts loading the URL unless it is loading, loaded or failed already.
    void load(const std::string& url);
    bool checkLoaded(const std::string& url) const;
    // A new display object from a loaded file; null for a URL that has not loaded. Throws the loader's error for
    // a symbol the movie does not define.
    std::shared_ptr<platform::display::DisplayObject> getSkin(const std::string& url, const std::string& symbol = "");

private:
    friend void testing::resetSkinManager();

    void onLoaderComplete(const std::shared_ptr<platform::events::Event>& event);

    std::map<std::string, std::shared_ptr<runtime::net::MovieProxyLoader>> m_loaders;
};

}  // namespace components::managers
