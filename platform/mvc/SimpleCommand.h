#pragma once

#include "platform/mvc/Notification.h"
#include "platform/mvc/Notifier.h"

namespace platform::mvc {

// A command: the facade makes a new one for every notification whose name it is registered for, runs
// execute once, and lets it go. Keeps no state between notifications.
class SimpleCommand : public Notifier {
public:
    virtual void execute(INotification& notification) { static_cast<void>(notification); }
};

}  // namespace platform::mvc
