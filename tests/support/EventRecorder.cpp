/*
 * Hooks a recorder to any dispatcher as a listener that appends each event it hears to one shared
 * log, in order of arrival.
 */
#include "tests/support/EventRecorder.h"

namespace support {

void EventRecorder::listen(const std::shared_ptr<platform::events::EventDispatcher>& dispatcher,
                           const std::string& type, const std::string& where, bool useCapture)
{
    // The recorder must already be owned by a shared_ptr, as make() gives it.
    auto self = this->self<EventRecorder>();
    dispatcher->addEventListener(
        type,
        platform::core::Function::of(self, "record:" + where + ":" + type,
                                     [weak = std::weak_ptr<EventRecorder>(self), where](platform::events::Event& e) {
                                         // The lambda itself holds only a weak pointer, so an
                                         // event arriving after the recorder has gone is ignored.
                                         if (auto recorder = weak.lock()) {
                                             recorder->m_entries.push_back({e.type(), e.eventPhase(), where});
                                         }
                                     }),
        useCapture);
}

std::vector<std::string> EventRecorder::types() const
{
    std::vector<std::string> result;
    for (const auto& entry : m_entries) {
        result.push_back(entry.type);
    }
    return result;
}

}  // namespace support
