#pragma once

#include "platform/core/Function.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace support {

// Records (type, phase, current target's name) of every event it hears, so that tests compare whole lists.
class EventRecorder final : public platform::core::Object {
public:
    struct Entry {
        std::string type;
        platform::events::EventPhase phase = platform::events::EventPhase::None;
        std::string where;
        bool operator==(const Entry&) const = default;
    };

    // Listens to the type on the dispatcher; `where` names it in the log.
    void listen(const std::shared_ptr<platform::events::EventDispatcher>& dispatcher, const std::string& type,
                const std::string& where, bool useCapture = false);

    const std::vector<Entry>& entries() const { return m_entries; }
    std::vector<std::string> types() const;
    void clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
};

}  // namespace support
