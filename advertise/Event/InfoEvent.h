/*
 * Declares the event by which DataLoader hands its parsed document to Banner, which keeps the
 * pointer after the loader is gone.
 */
#pragma once

#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace runtime::net {
class XmlDocument;
}

namespace advertise::event {

// The advert list has arrived: `xml` is the reply's document.
class InfoEvent final : public platform::events::Event {
public:
    // ImgEvent uses the same text, so the type string alone does not tell them apart; they come
    // from different dispatchers.
    static inline const std::string DATA_LOAD_COMPLETE = "data_load_complete";

    explicit InfoEvent(std::string type, std::shared_ptr<runtime::net::XmlDocument> xml = nullptr,
                       bool bubbles = false, bool cancelable = false);

    const std::shared_ptr<runtime::net::XmlDocument>& xml() const { return m_xml; }

    [[nodiscard]] std::shared_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;

private:
    std::shared_ptr<runtime::net::XmlDocument> m_xml;
};

}  // namespace advertise::event
