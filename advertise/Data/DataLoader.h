#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <string>

namespace platform::events {
class Event;
}
namespace platform::net {
class URLLoader;
}

namespace advertise::data {

// One request for the advert list, sent when it is made: a form POST of `sType` and `sLang` to the advert
// server's list page, its reply read in the legacy code page. A reply that is an XML document with a root element
// goes out as InfoEvent "data_load_complete"; anything else is a debug line. Holds no content; a request in
// flight keeps its loader alive, not this object.
class DataLoader final : public platform::display::DisplayObject {
public:
    static inline const std::string LIST_PATH = "/advertise/get_advertise_list.php";
    static inline const std::string DefaultServerURL = "http://ad.quillvane.kr";

    DataLoader(std::string deviceType, std::string language);
    void onMade() override;

    // Stops listening for the reply and drops the loader.
    void destroy();

    // The advert server's base address: a setting, read when a request is made.
    static const std::string& serverURL();
    static void serverURL(const std::string& value);

private:
    void onComplete(platform::events::Event& event);

    std::string m_deviceType;
    std::string m_language;
    std::shared_ptr<platform::net::URLLoader> m_loader;
};

namespace testing {
// Puts the advert server's address back to its default.
void resetDataLoader();
}  // namespace testing

}  // namespace advertise::data
