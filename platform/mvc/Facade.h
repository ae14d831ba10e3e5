#pragma once

#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/Proxy.h"
#include "platform/mvc/SimpleCommand.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace platform::mvc {

// The notification hub: commands mapped to notification names, proxies and mediators kept under their names,
// and synchronous delivery of notifications to the observers of each name in the order they were registered.
// The facade holds every proxy and mediator until it is removed. A subclass fills its command table in
// initializeController, which make<T> runs once the object is built (onMade), never from a constructor.
class Facade : public core::Object {
public:
    using CommandFactory = std::function<std::shared_ptr<SimpleCommand>()>;

    Facade() = default;

    // Each notification of the name makes a new command of class C and runs it. A second registration for a
    // name replaces the command class.
    template <class C>
    requires std::is_base_of_v<SimpleCommand, C>
    void registerCommand(const std::string& notificationName)
    {
        registerCommand(notificationName, [] { return core::make<C>(); });
    }
    void registerCommand(const std::string& notificationName, CommandFactory factory);
    void removeCommand(const std::string& notificationName);
    bool hasCommand(const std::string& notificationName) const;

    // A proxy registered under a name that is taken replaces the old one, which is removed first (onRemove).
    void registerProxy(const std::shared_ptr<Proxy>& proxy);
    std::shared_ptr<Proxy> retrieveProxy(const std::string& proxyName) const;
    template <class P> std::shared_ptr<P> retrieveProxy(const std::string& proxyName) const
    {
        return std::dynamic_pointer_cast<P>(retrieveProxy(proxyName));
    }
    // Returns the removed proxy, or null when none had the name.
    std::shared_ptr<Proxy> removeProxy(const std::string& proxyName);
    bool hasProxy(const std::string& proxyName) const;

    // A mediator registered under a name that is taken is ignored; the first one stays.
    void registerMediator(const std::shared_ptr<Mediator>& mediator);
    std::shared_ptr<Mediator> retrieveMediator(const std::string& mediatorName) const;
    template <class M> std::shared_ptr<M> retrieveMediator(const std::string& mediatorName) const
    {
        return std::dynamic_pointer_cast<M>(retrieveMediator(mediatorName));
    }
    std::shared_ptr<Mediator> removeMediator(const std::string& mediatorName);
    bool hasMediator(const std::string& mediatorName) const;

    // Builds a notification and delivers it at once; returns after every observer has run.
    void sendNotification(const std::string& notificationName, core::Value body = nullptr,
                          const std::string& type = {});
    // Delivers to the observers registered for the name when delivery starts: one registered meanwhile waits for
    // the next notification, one removed meanwhile is not called any more.
    void notifyObservers(INotification& notification);

    void onMade() override;

protected:
    // Runs initializeModel, initializeController and initializeView, in that order.
    virtual void initializeFacade();
    virtual void initializeModel() {}
    virtual void initializeController() {}
    virtual void initializeView() {}

private:
    struct Observer {
        std::function<void(INotification&)> notify;
        const void* context = nullptr;  // the mediator, or the facade itself for the command of the name
        bool removed = false;
    };
    using ObserverList = std::vector<std::shared_ptr<Observer>>;

    void addObserver(const std::string& notificationName, std::function<void(INotification&)> notify,
                     const void* context);
    void removeObservers(const void* context, const std::string* notificationName = nullptr);
    void executeCommand(INotification& notification);
    void attach(Notifier& notifier) { notifier.m_facade = weakOf(this); }

    std::map<std::string, ObserverList> m_observers;
    std::map<std::string, CommandFactory> m_commands;
    std::map<std::string, std::shared_ptr<Proxy>> m_proxies;
    std::map<std::string, std::shared_ptr<Mediator>> m_mediators;
};

}  // namespace platform::mvc
