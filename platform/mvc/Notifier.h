#pragma once

#include "platform/core/Object.h"
#include "platform/core/Value.h"

#include <memory>
#include <string>

namespace platform::mvc {

class Facade;

// The base of commands, proxies and mediators: it sends notifications through the facade it was registered
// with (a command: the facade that runs it). Holds the facade weakly; the facade holds what is registered.
class Notifier : public core::Object {
public:
    // Throws IllegalOperationError before the notifier is registered with a facade.
    void sendNotification(const std::string& notificationName, core::Value body = nullptr,
                          const std::string& type = {});
    // The facade this notifier belongs to; empty before registration or after the facade is gone.
    std::shared_ptr<Facade> facade() const { return m_facade.lock(); }

protected:
    Notifier() = default;

private:
    friend class Facade;

    std::weak_ptr<Facade> m_facade;
};

}  // namespace platform::mvc
