/*
 * Passes a notifier's send on to its facade, or throws when there is none.
 */
#include "platform/mvc/Notifier.h"

#include "platform/core/Error.h"
#include "platform/mvc/Facade.h"

namespace platform::mvc {

void Notifier::sendNotification(const std::string& notificationName, core::Value body, const std::string& type)
{
    // The locked pointer holds the facade until the whole delivery has returned.
    auto owner = facade();
    if (!owner) {
        throw core::IllegalOperationError("Notifier::sendNotification: " + toString() + " cannot send \"" +
                                          notificationName + "\": it is not registered with a facade");
    }
    owner->sendNotification(notificationName, std::move(body), type);
}

}  // namespace platform::mvc
