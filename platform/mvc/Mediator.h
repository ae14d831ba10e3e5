#pragma once

#include "platform/mvc/Notification.h"
#include "platform/mvc/Notifier.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::mvc {

// A named go-between for one view: it turns the view's events into notifications and the notifications it lists
// into calls on the view. The facade holds the mediator until it is removed; the mediator holds its view weakly.
class Mediator : public Notifier {
public:
    static inline const std::string NAME = "Mediator";

    explicit Mediator(std::string mediatorName = NAME, const std::shared_ptr<core::Object>& viewComponent = nullptr)
        : m_mediatorName(std::move(mediatorName)), m_viewComponent(viewComponent)
    {
    }

    const std::string& getMediatorName() const { return m_mediatorName; }
    std::shared_ptr<core::Object> getViewComponent() const { return m_viewComponent.lock(); }
    void setViewComponent(const std::shared_ptr<core::Object>& viewComponent) { m_viewComponent = viewComponent; }

    // The names of the notifications to deliver to handleNotification; read once, when the mediator is registered.
    virtual std::vector<std::string> listNotificationInterests() const { return {}; }
    virtual void handleNotification(INotification& notification) { static_cast<void>(notification); }
    // Run by the facade right after it has registered the mediator, and right after it has removed it.
    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    std::string m_mediatorName;
    std::weak_ptr<core::Object> m_viewComponent;
};

}  // namespace platform::mvc
