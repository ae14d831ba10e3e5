#include "platform/mvc/Facade.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using platform::core::make;
using platform::core::Value;
using namespace platform::mvc;

namespace {

using Log = std::vector<std::string>;

// A mediator whose handler runs a given action, so that each test scripts what happens during a delivery.
class ScriptedMediator : public Mediator {
public:
    ScriptedMediator(std::string name, std::vector<std::string> interests, Log& log,
                     std::function<void(INotification&)> action = {})
        : Mediator(std::move(name)), m_interests(std::move(interests)), m_log(log), m_action(std::move(action))
    {
    }

    std::vector<std::string> listNotificationInterests() const override { return m_interests; }
    void handleNotification(INotification& notification) override
    {
        m_log.push_back(getMediatorName() + " " + notification.getName());
        if (m_action) {
            m_action(notification);
        }
    }
    void onRegister() override { m_log.push_back(getMediatorName() + " registered"); }
    void onRemove() override { m_log.push_back(getMediatorName() + " removed"); }

private:
    std::vector<std::string> m_interests;
    Log& m_log;
    std::function<void(INotification&)> m_action;
};

// Every command run leaves its own address and what it saw.
struct CommandRuns {
    static inline std::vector<std::shared_ptr<SimpleCommand>> commands;  // kept, so no two share an address
    static inline std::vector<std::string> seen;
};

class RecordingCommand : public SimpleCommand {
public:
    void execute(INotification& notification) override
    {
        CommandRuns::commands.push_back(platform::core::sharedOf(this));
        CommandRuns::seen.push_back(notification.getName() + ":" + notification.getBody().toText() + ":" +
                                    notification.getType());
    }
};

class ScoreProxy : public Proxy {
public:
    static inline const std::string NAME = "ScoreProxy";
    explicit ScoreProxy(Log& log) : Proxy(NAME, 0), m_log(log) {}
    void onRegister() override { m_log.push_back("proxy registered"); }
    void onRemove() override { m_log.push_back("proxy removed"); }

private:
    Log& m_log;
};

// A command that reaches a proxy through the facade of its base.
class AddPointCommand : public SimpleCommand {
public:
    void execute(INotification& notification) override
    {
        auto score = facade()->retrieveProxy<ScoreProxy>(ScoreProxy::NAME);
        score->data(score->data().toNumber() + notification.getBody().toNumber());
    }
};

// The application's facade sets up its command table after construction.
class GameFacade : public Facade {
public:
    static inline const std::string ADD_POINT = "GameEvent.add_point";

protected:
    void initializeController() override
    {
        Facade::initializeController();
        registerCommand<AddPointCommand>(ADD_POINT);
    }
};

class FacadeTest : public ::testing::Test {
protected:
    FacadeTest()
    {
        CommandRuns::commands.clear();
        CommandRuns::seen.clear();
    }

    std::shared_ptr<Facade> facade = make<Facade>();
    Log log;
};

}  // namespace

TEST_F(FacadeTest, EachNotificationRunsANewCommandWithItsNameBodyAndType)
{
    facade->registerCommand<RecordingCommand>("start");
    facade->registerCommand<RecordingCommand>("start"); // replaces, does not run twice
    EXPECT_TRUE(facade->hasCommand("start"));
    facade->sendNotification("start", 0, "first");
    facade->sendNotification("start");
    ASSERT_EQ(CommandRuns::commands.size(), 2u);
    EXPECT_NE(CommandRuns::commands[0], CommandRuns::commands[1]);
    EXPECT_EQ(CommandRuns::seen, (std::vector<std::string>{"start:0:first", "start:null:"}));

    facade->removeCommand("start");
    EXPECT_FALSE(facade->hasCommand("start"));
    facade->sendNotification("start");
    EXPECT_EQ(CommandRuns::commands.size(), 2u);
}

TEST_F(FacadeTest, AFacadeSubclassFillsItsCommandTableOnceMade)
{
    auto game = make<GameFacade>();
    EXPECT_TRUE(game->hasCommand(GameFacade::ADD_POINT));
    game->registerProxy(make<ScoreProxy>(log));
    game->sendNotification(GameFacade::ADD_POINT, 3);
    game->sendNotification(GameFacade::ADD_POINT, 4);
    EXPECT_EQ(game->retrieveProxy(ScoreProxy::NAME)->data().toNumber(), 7);
}

TEST_F(FacadeTest, DeliveryRunsObserversInRegistrationOrderAndNestsSynchronously)
{
    facade->registerMediator(make<ScriptedMediator>("outer", std::vector<std::string>{"tap"}, log,
                                                    [&](INotification&) { facade->sendNotification("inner"); }));
    facade->registerMediator(make<ScriptedMediator>("both", std::vector<std::string>{"tap", "inner"}, log));
    log.clear();
    facade->sendNotification("tap");
    EXPECT_EQ(log, (Log{"outer tap", "both inner", "both tap"}));
}

TEST_F(FacadeTest, AMediatorRegisteredDuringADeliveryHearsOnlyLaterNotifications)
{
    facade->registerMediator(
        make<ScriptedMediator>("first", std::vector<std::string>{"show"}, log, [&](INotification&) {
            facade->registerMediator(make<ScriptedMediator>("late", std::vector<std::string>{"show"}, log));
        }));
    log.clear();
    facade->sendNotification("show");
    EXPECT_EQ(log, (Log{"first show", "late registered"}));
    log.clear();
    facade->sendNotification("show");
    EXPECT_EQ(log, (Log{"first show", "late show"}));
}

TEST_F(FacadeTest, MediatorsRemovedDuringADeliveryAreNotCalledAfterwards)
{
    struct Case {
        std::string removed;  // by the first observer of "go"
        Log expected;
    };
    const Case cases[] = {
        {"second", {"first go", "second removed"}},
        {"first", {"first go", "first removed", "second go"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        auto hub = make<Facade>();
        Log seen;
        hub->registerMediator(make<ScriptedMediator>("first", std::vector<std::string>{"go"}, seen,
                                                     [&](INotification&) { hub->removeMediator(c.removed); }));
        hub->registerMediator(make<ScriptedMediator>("second", std::vector<std::string>{"go"}, seen));
        seen.clear();
        hub->sendNotification("go");
        EXPECT_EQ(seen, c.expected);
        EXPECT_FALSE(hub->hasMediator(c.removed));
    }
}

TEST_F(FacadeTest, ACommandRemovedByAnEarlierObserverDoesNotRun)
{
    facade->registerMediator(make<ScriptedMediator>("first", std::vector<std::string>{"go"}, log,
                                                    [&](INotification&) { facade->removeCommand("go"); }));
    facade->registerCommand<RecordingCommand>("go");
    facade->sendNotification("go");
    EXPECT_TRUE(CommandRuns::commands.empty());
    EXPECT_FALSE(facade->hasCommand("go"));
}

TEST_F(FacadeTest, ProxiesAreKeptByNameWithTheirHooks)
{
    auto proxy = make<ScoreProxy>(log);
    facade->registerProxy(proxy);
    EXPECT_TRUE(facade->hasProxy(ScoreProxy::NAME));
    EXPECT_EQ(facade->retrieveProxy(ScoreProxy::NAME), proxy);
    EXPECT_EQ(facade->retrieveProxy<ScoreProxy>(ScoreProxy::NAME), proxy);
    EXPECT_EQ(proxy->facade(), facade);
    EXPECT_EQ(facade->retrieveProxy("missing"), nullptr);

    auto replacement = make<ScoreProxy>(log);
    facade->registerProxy(replacement);
    EXPECT_EQ(facade->retrieveProxy(ScoreProxy::NAME), replacement);
    EXPECT_EQ(facade->removeProxy(ScoreProxy::NAME), replacement);
    EXPECT_FALSE(facade->hasProxy(ScoreProxy::NAME));
    EXPECT_EQ(facade->removeProxy(ScoreProxy::NAME), nullptr);
    EXPECT_EQ(log, (Log{"proxy registered", "proxy removed", "proxy registered", "proxy removed"}));
}

TEST_F(FacadeTest, MediatorsAreKeptByNameWithTheirHooksAndHoldTheirViewWeakly)
{
    auto view = make<Proxy>("a view stands in here");
    auto mediator = make<ScriptedMediator>("menu", std::vector<std::string>{"home"}, log);
    mediator->setViewComponent(view);
    std::weak_ptr<Mediator> weakMediator = mediator;
    facade->registerMediator(mediator);
    facade->registerMediator(make<ScriptedMediator>("menu", std::vector<std::string>{"home"}, log)); // ignored
    mediator.reset();
    EXPECT_TRUE(facade->hasMediator("menu"));
    EXPECT_EQ(facade->retrieveMediator<ScriptedMediator>("menu"), weakMediator.lock());
    EXPECT_EQ(weakMediator.lock()->getViewComponent(), view);
    view.reset();
    EXPECT_EQ(weakMediator.lock()->getViewComponent(), nullptr);

    facade->sendNotification("home");
    auto removed = facade->removeMediator("menu");
    EXPECT_NE(removed, nullptr);
    facade->sendNotification("home");
    EXPECT_EQ(facade->removeMediator("menu"), nullptr);
    EXPECT_EQ(log, (Log{"menu registered", "menu home", "menu removed"}));
    removed.reset();
    EXPECT_TRUE(weakMediator.expired());
}

TEST_F(FacadeTest, ANotifierSendsOnlyOnceRegistered)
{
    auto mediator = make<ScriptedMediator>("loose", std::vector<std::string>{}, log);
    try {
        mediator->sendNotification("hello");
        FAIL() << "expected IllegalOperationError";
    } catch (const platform::core::IllegalOperationError& error) {
        EXPECT_STREQ(error.what(), "Notifier::sendNotification: [object ScriptedMediator] cannot send \"hello\": "
                                   "it is not registered with a facade");
    }
    facade->registerCommand<RecordingCommand>("hello");
    facade->registerMediator(mediator);
    mediator->sendNotification("hello", "there");
    EXPECT_EQ(CommandRuns::seen, (std::vector<std::string>{"hello:there:"}));
}

TEST(Notification, TextFormNamesBodyAndType)
{
    EXPECT_EQ(Notification("a", 1.5, "t").toString(), "Notification Name: a\nBody:1.5\nType:t");
    EXPECT_EQ(Notification("a").toString(), "Notification Name: a\nBody:null\nType:null");
}
