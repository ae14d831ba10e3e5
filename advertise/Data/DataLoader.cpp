/*
 * Posts the device type and language to the advert server and turns the reply into one event
 * holding the parsed document. Making the object starts the request, because onMade() sends it,
 * using the server address held in serverSlot() at that moment. onComplete() passes the document
 * on only if it has a root element. The owner calls destroy() when the list has arrived, or
 * earlier to give the request up.
 */
#include "advertise/Data/DataLoader.h"

#include "advertise/Event/InfoEvent.h"

#include "runtime/net/XmlDocument.h"

#include "platform/core/Trace.h"
#include "platform/events/Event.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLVariables.h"

namespace advertise::data {

using platform::core::Function;
using platform::core::make;

namespace {

std::string& serverSlot()
{
    static std::string url = DataLoader::DefaultServerURL;
    return url;
}

}  // namespace

DataLoader::DataLoader(std::string deviceType, std::string language)
    : m_deviceType(std::move(deviceType)), m_language(std::move(language))
{
}

void DataLoader::onMade()
{
    DisplayObject::onMade();
    auto variables = make<platform::net::URLVariables>();
    variables->set("sType", m_deviceType);
    variables->set("sLang", m_language);
    platform::net::URLRequest request(serverURL() + LIST_PATH);
    request.method(platform::net::URLRequestMethod::POST);
    request.data(variables);
    // The list is written in the legacy code page; only this reply is read so, every other text load is not.
    request.textDecoding(platform::net::TextDecodingMode::CodePage);
    m_loader = make<platform::net::URLLoader>();
    m_loader->addEventListener(platform::events::Event::COMPLETE, Function::of(this, &DataLoader::onComplete));
    m_loader->load(request);
}

void DataLoader::destroy()
{
    // m_loader is null after the first call, so a second one does nothing. Banner::cancelList()
    // can get here while onComplete() is still dispatching.
    if (m_loader) {
        m_loader->removeEventListener(platform::events::Event::COMPLETE, Function::of(this, &DataLoader::onComplete));
        m_loader->close();
        m_loader.reset();
    }
}

const std::string& DataLoader::serverURL()
{
    return serverSlot();
}

void DataLoader::serverURL(const std::string& value)
{
    serverSlot() = value;
}

void DataLoader::onComplete(platform::events::Event& /*event*/)
{
    std::string error;
    auto document = runtime::net::XmlDocument::parse(m_loader->text(), &error);
    // No event goes out in this case, so Banner keeps this loader in m_load until a later status
    // report or a pause cancels it.
    if (!document || !document->root()) {
        platform::core::trace("DataLoader: the advert list is no XML document:", error.empty() ? "no element" : error);
        return;
    }
    // The receiver usually lets go of this loader while it hears the event.
    auto self = this->self<DataLoader>();
    dispatchEvent(make<event::InfoEvent>(event::InfoEvent::DATA_LOAD_COMPLETE, document));
}

namespace testing {

void resetDataLoader()
{
    serverSlot() = DataLoader::DefaultServerURL;
}

}  // namespace testing

}  // namespace advertise::data
