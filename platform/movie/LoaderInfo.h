#pragma once

#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
}

namespace platform::movie {

class ApplicationDomain;
class Loader;
class MovieLibrary;

// What a Loader knows about its load, and where its notices arrive: "open", "httpStatus", "progress", "init",
// "complete", "ioError" and "unload", always on a later turn of the loop than the call that started the load.
// Owned by its Loader; it knows the loader weakly.
class LoaderInfo final : public events::EventDispatcher {
public:
    static inline const std::string MovieContentType = "application/x-quillvane-movie";

    std::shared_ptr<Loader> loader() const { return m_loader.lock(); }
    std::shared_ptr<display::DisplayObject> content() const { return m_content; }
    const std::string& url() const { return m_url; }
    double bytesLoaded() const { return m_bytesLoaded; }
    double bytesTotal() const { return m_bytesTotal; }
    // "application/x-quillvane-movie", "image/png", "image/jpeg" or "image/gif"; empty until known.
    const std::string& contentType() const { return m_contentType; }
    // The code domain holding a loaded movie's classes; null for images and before the load is done.
    std::shared_ptr<ApplicationDomain> applicationDomain() const { return m_domain; }
    std::shared_ptr<MovieLibrary> library() const { return m_library; }
    // A movie's declared frame rate and stage size, or an image's size (frame rate 0).
    double frameRate() const { return m_frameRate; }
    double width() const { return m_width; }
    double height() const { return m_height; }

private:
    friend class Loader;

    void reset();

    std::weak_ptr<Loader> m_loader;
    std::shared_ptr<display::DisplayObject> m_content;
    std::string m_url;
    double m_bytesLoaded = 0;
    double m_bytesTotal = 0;
    std::string m_contentType;
    std::shared_ptr<ApplicationDomain> m_domain;
    std::shared_ptr<MovieLibrary> m_library;
    double m_frameRate = 0;
    double m_width = 0;
    double m_height = 0;
};

}  // namespace platform::movie
