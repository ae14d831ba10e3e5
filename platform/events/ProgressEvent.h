/*
 * An event with a loaded and a total byte count, both doubles that default to 0.
 */
#pragma once

#include "platform/events/Event.h"

#include <string>

namespace platform::events {

class ProgressEvent : public Event {
public:
    static inline const std::string PROGRESS = "progress";
    static inline const std::string SOCKET_DATA = "socketData";

    explicit ProgressEvent(std::string type, bool bubbles = false, bool cancelable = false, double bytesLoaded = 0, double bytesTotal = 0);

    double bytesLoaded() const { return m_bytesLoaded; }
    void bytesLoaded(double value) { m_bytesLoaded = value; }
    // Can be 0, the default, so check before dividing: 50 of 200 gives 0.25, but 0 of 0 gives NaN.
    double bytesTotal() const { return m_bytesTotal; }
    void bytesTotal(double value) { m_bytesTotal = value; }

    [[nodiscard]] std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    double m_bytesLoaded = 0;
    double m_bytesTotal = 0;
};

}  // namespace platform::events
