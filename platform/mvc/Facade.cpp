/*
 * Delivers named notifications to commands and mediators from one table of observer lists.
 * Registering a command or mediator adds observers to that table, each tagged with a context
 * address by which removal finds them again; proxies are only stored. A send builds a notification
 * on the stack, copies the name's list and calls each observer in turn, and a command's observer
 * leads back into executeCommand, which makes and runs a fresh command. Anything that passes
 * through attach receives a weak link to this facade before its own hooks run.
 */
#include "platform/mvc/Facade.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <utility>

namespace platform::mvc {

// The base hook runs first, then setup; with construction complete, the virtual calls reach the
// subclass's overrides.
void Facade::onMade()
{
    Object::onMade();
    initializeFacade();
}

void Facade::initializeFacade()
{
    // The order counts: proxies registered in the first step can be fetched by the later two, and
    // commands registered before mediators stand ahead of them in a shared name's observer list,
    // so they run first.
    initializeModel();
    initializeController();
    initializeView();
}

void Facade::registerCommand(const std::string& notificationName, CommandFactory factory)
{
    if (!factory) {
        throw core::ArgumentError("Facade::registerCommand: the command for \"" + notificationName + "\" is empty");
    }
    // A name gets one command observer however often it is registered. The second registration
    // swaps the factory and keeps the place in the list, so one notification still runs one
    // command.
    bool known = m_commands.count(notificationName) != 0;
    m_commands[notificationName] = std::move(factory);
    if (!known) {
        // The observer is stored inside this facade, so a strong pointer here would form a cycle
        // and keep the facade alive for good.
        std::weak_ptr<Facade> weak = weakOf(this);
        addObserver(
            notificationName,
            [weak](INotification& notification) {
                if (auto facade = weak.lock()) {
                    facade->executeCommand(notification);
                }
            },
            this);
    }
}

void Facade::removeCommand(const std::string& notificationName)
{
    // All command observers share the facade as context; passing the name keeps the commands of
    // other names in place.
    if (m_commands.erase(notificationName) != 0) {
        removeObservers(this, &notificationName);
    }
}

bool Facade::hasCommand(const std::string& notificationName) const
{
    return m_commands.count(notificationName) != 0;
}

void Facade::executeCommand(INotification& notification)
{
    // The factory is looked up at delivery, which is how a replaced command takes effect without a
    // new observer.
    auto found = m_commands.find(notification.getName());
    if (found == m_commands.end()) {
        return;
    }
    auto command = found->second();
    if (!command) {
        throw core::IllegalOperationError("Facade: the command for \"" + notification.getName() + "\" made nothing");
    }
    // The link must be set before execute, or the command could not send notifications of its own.
    attach(*command);
    command->execute(notification);
}

void Facade::registerProxy(const std::shared_ptr<Proxy>& proxy)
{
    if (!proxy) {
        throw core::ArgumentError("Facade::registerProxy needs a proxy, not null");
    }
    // Registering the same object again skips the removal but runs onRegister once more.
    if (auto old = retrieveProxy(proxy->getProxyName()); old && old != proxy) {
        removeProxy(proxy->getProxyName());
    }
    // Linked and stored before onRegister, so that hook can already send notifications and find
    // the proxy by name.
    attach(*proxy);
    m_proxies[proxy->getProxyName()] = proxy;
    proxy->onRegister();
}

std::shared_ptr<Proxy> Facade::retrieveProxy(const std::string& proxyName) const
{
    auto found = m_proxies.find(proxyName);
    return found == m_proxies.end() ? nullptr : found->second;
}

std::shared_ptr<Proxy> Facade::removeProxy(const std::string& proxyName)
{
    auto found = m_proxies.find(proxyName);
    if (found == m_proxies.end()) {
        return nullptr;
    }
    // Moving the pointer out keeps the proxy alive past the erase, and onRemove then finds its
    // name free.
    auto proxy = std::move(found->second);
    m_proxies.erase(found);
    proxy->onRemove();
    return proxy;
}

bool Facade::hasProxy(const std::string& proxyName) const
{
    return m_proxies.count(proxyName) != 0;
}

void Facade::registerMediator(const std::shared_ptr<Mediator>& mediator)
{
    if (!mediator) {
        throw core::ArgumentError("Facade::registerMediator needs a mediator, not null");
    }
    // The check precedes attach, so an ignored mediator is not linked to this facade.
    if (hasMediator(mediator->getMediatorName())) {
        return;
    }
    attach(*mediator);
    m_mediators[mediator->getMediatorName()] = mediator;
    std::weak_ptr<Mediator> weak = mediator;
    // A name listed twice gets two observers, hence two calls per notification.
    for (const auto& interest : mediator->listNotificationInterests()) {
        addObserver(
            interest,
            [weak](INotification& notification) {
                // Held for the call: the handler may remove its own mediator.
                if (auto alive = weak.lock()) {
                    alive->handleNotification(notification);
                }
            },
            mediator.get());
    }
    // The observers are in place by now, so a notification sent from onRegister can reach this
    // mediator too.
    mediator->onRegister();
}

std::shared_ptr<Mediator> Facade::retrieveMediator(const std::string& mediatorName) const
{
    auto found = m_mediators.find(mediatorName);
    return found == m_mediators.end() ? nullptr : found->second;
}

std::shared_ptr<Mediator> Facade::removeMediator(const std::string& mediatorName)
{
    auto found = m_mediators.find(mediatorName);
    if (found == m_mediators.end()) {
        return nullptr;
    }
    auto mediator = std::move(found->second);
    m_mediators.erase(found);
    // Without a name this clears the mediator from every list, before onRemove, so what that hook
    // sends no longer comes back to it.
    removeObservers(mediator.get());
    mediator->onRemove();
    return mediator;
}

bool Facade::hasMediator(const std::string& mediatorName) const
{
    return m_mediators.count(mediatorName) != 0;
}

void Facade::sendNotification(const std::string& notificationName, core::Value body, const std::string& type)
{
    Notification notification(notificationName, std::move(body), type);
    notifyObservers(notification);
}

void Facade::notifyObservers(INotification& notification)
{
    auto found = m_observers.find(notification.getName());
    if (found == m_observers.end()) {
        return;
    }
    // Observers may register and remove others (and the facade's last owner may let go) while they run: deliver
    // to a copy of the list, skip those removed since, and keep the facade alive to the end.
    auto keepAlive = weak_from_this().lock();
    // The copy shares the Observer objects, so their removed flags stay current. With A, B and C
    // listed, if A removes B, the loop skips B and still calls C.
    auto observers = found->second;
    for (const auto& observer : observers) {
        if (!observer->removed) {
            observer->notify(notification);
        }
    }
}

void Facade::addObserver(const std::string& notificationName, std::function<void(INotification&)> notify,
                         const void* context)
{
    auto observer = std::make_shared<Observer>();
    observer->notify = std::move(notify);
    observer->context = context;
    m_observers[notificationName].push_back(std::move(observer));
}

void Facade::removeObservers(const void* context, const std::string* notificationName)
{
    for (auto list = m_observers.begin(); list != m_observers.end();) {
        if (notificationName == nullptr || list->first == *notificationName) {
            std::erase_if(list->second, [context](const std::shared_ptr<Observer>& observer) {
                if (observer->context != context) {
                    return false;
                }
                // A delivery in progress may hold this observer in its copy; the flag is what
                // stops it there.
                observer->removed = true;
                return true;
            });
        }
        list = list->second.empty() ? m_observers.erase(list) : std::next(list);
    }
}

}  // namespace platform::mvc
