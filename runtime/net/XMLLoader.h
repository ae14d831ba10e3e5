#pragma once

#include "platform/core/Value.h"
#include "platform/events/EventDispatcher.h"

#include <limits>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace platform::events {
class Event;
}

namespace platform::net {
class URLLoader;
}

namespace runtime::net {

class XmlDocument;

// Sends a form POST and reads the text reply as an XML document, then sends "complete"; "progress" goes on as
// its own. A reply whose HTTP status is outside 200-299, or that is no well-formed XML, is a failed request: a
// debug line and no "complete". Each load makes a new URL loader and leaves the earlier ones running, so
// replies are handled in the order they arrive; url() names the latest request.
class XMLLoader : public platform::events::EventDispatcher {
public:
    explicit XMLLoader(std::string url = "");
    void onMade() override;

    // Posts the record's fields as the form (an empty form without them).
    virtual void load(const std::string& url, const platform::core::ValueRecord& variables = {});

    const std::shared_ptr<XmlDocument>& data() const { return m_data; }
    double percent() const { return m_percent; }
    const std::string& url() const { return m_url; }
    // The process-wide switch that reads loaded text in the system's legacy code page.
    static void useCodePage(bool value);

protected:
    void addEventHandler(const std::shared_ptr<platform::net::URLLoader>& loader);
    virtual void completeHandler(const std::shared_ptr<platform::events::Event>& event);
    void httpStatusHandler(const std::shared_ptr<platform::events::Event>& event);
    void initHandler(const std::shared_ptr<platform::events::Event>&) {}
    void ioErrorHandler(const std::shared_ptr<platform::events::Event>& event);
    void openHandler(const std::shared_ptr<platform::events::Event>&) {}
    void progressHandler(const std::shared_ptr<platform::events::Event>& event);
    void unLoadHandler(const std::shared_ptr<platform::events::Event>&) {}

    // The reply text of the loader that sent a complete, or none (and a debug line) when its status says the
    // request failed.
    std::optional<std::string> acceptedReply(const platform::events::Event& event) const;

    std::shared_ptr<XmlDocument> m_data;  // `_data`
    std::shared_ptr<platform::net::URLLoader> m_loader;  // `_loader`: the latest request's
    double m_percent = std::numeric_limits<double>::quiet_NaN();
    std::string m_url;

private:
    std::string m_pendingUrl;
};

}  // namespace runtime::net
