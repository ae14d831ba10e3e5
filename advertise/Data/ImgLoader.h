#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <string>

namespace platform::events {
class Event;
}
namespace platform::movie {
class Loader;
}

namespace advertise::data {

// Loads advert images one at a time through one display loader and sends each as ImgEvent "data_load_complete"
// with a smoothed bitmap that stays usable after the loader lets go of its content. Only http and https
// addresses are loaded, each into a code domain of its own, and only image content is accepted. Holds no content.
class ImgLoader final : public platform::display::DisplayObject {
public:
    ImgLoader() = default;
    void onMade() override;

    // Starts loading the image (a load under way is replaced). Throws ArgumentError for an address that is not
    // http or https.
    void load(const std::string& url);
    // Stops listening and unloads; a load under way is abandoned.
    void unLoad();
    // unLoad(), then drops the display loader.
    void destroy();

private:
    void onComplete(platform::events::Event& event);
    void listen(bool on);

    std::shared_ptr<platform::movie::Loader> m_loader;
};

}  // namespace advertise::data
