/*
 * Follows a call from ExtensionContext::call into a registered native side and back, covering
 * results, thrown errors and status reports that return as events on a later turn. The fixture
 * registers a factory under test.echo that builds an EchoSide from the context's type string and a
 * status sink. The side's dispose sets a flag in the fixture, so a test can see the teardown once
 * the side itself is out of reach. Queued statuses arrive when stepFrames turns the loop.
 */
#include "platform/system/ExtensionContext.h"

#include "platform/core/Error.h"
#include "platform/events/StatusEvent.h"
#include "platform/system/NativeSides.h"
#include "tests/platform/system/SystemFixture.h"

#include <stdexcept>

using platform::core::Arguments;
using platform::core::Value;
using platform::events::StatusEvent;
using platform::system::ExtensionContext;
using platform::system::NativeSide;
using platform::system::NativeSides;
using platform::system::StatusSink;

namespace {

// Echoes its arguments, fails on request and reports status through the bridge.
class EchoSide final : public NativeSide {
public:
    EchoSide(std::string type, StatusSink status, bool* disposed)
        : m_type(std::move(type)), m_status(std::move(status)), m_disposed(disposed)
    {
    }

    // Returning std::nullopt says that the side has no such function, which the context reports as
    // error 3500. An empty Value, as from "report", is a successful call without a result.
    std::optional<Value> call(const std::string& name, const Arguments& args) override
    {
        if (name == "echo") {
            return Value::list(args);
        }
        if (name == "type") {
            return Value(m_type);
        }
        if (name == "fail") {
            // An ArgumentError belongs to the runtime, so the context must pass its text and id
            // 2004 through unchanged. The std::runtime_error of "crash" does not, and reaches the
            // caller wrapped in a platform Error.
            throw platform::core::ArgumentError("bad argument " + args.at(0).toText(), 2004);
        }
        if (name == "crash") {
            throw std::runtime_error("native trouble");
        }
        if (name == "report") {
            m_status(args.at(0).toText(), args.at(1).toText());
            return Value();
        }
        return std::nullopt;
    }
    void dispose() override { *m_disposed = true; }

private:
    std::string m_type;
    StatusSink m_status;
    // Not owned: it points into the fixture, which has to outlive the side because dispose writes
    // through it.
    bool* m_disposed;
};

class ExtensionContextTest : public support::SystemTest {
protected:
    ExtensionContextTest()
    {
        // The base constructor has already reset the registry, so this entry is added after the
        // reset and lasts for the test. The factory captures the fixture and may run only while
        // the fixture lives.
        NativeSides::add("test.echo", [this](const std::string& type, const StatusSink& status) {
            return std::make_unique<EchoSide>(type, status, &disposed);
        });
    }

    bool disposed = false;
};

}  // namespace

TEST_F(ExtensionContextTest, AContextExistsOnlyForARegisteredNativeSide)
{
    EXPECT_EQ(ExtensionContext::createExtensionContext("test.missing", ""), nullptr);
    auto context = ExtensionContext::createExtensionContext("test.echo", "banner");
    ASSERT_TRUE(context);
    EXPECT_EQ(context->call("type").toText(), "banner");
    auto echoed = context->call("echo", "a", 2, true).asList();
    ASSERT_TRUE(echoed);
    EXPECT_EQ(Value::list(*echoed).toText(), "a,2,true");
    // Removal stops new contexts from being made, but the existing one keeps its side and still
    // answers.
    NativeSides::remove("test.echo");
    EXPECT_EQ(ExtensionContext::createExtensionContext("test.echo", ""), nullptr);
    EXPECT_EQ(context->call("type").toText(), "banner");
}

TEST_F(ExtensionContextTest, FailuresReachTheCallerAsTheRuntimesErrors)
{
    auto context = ExtensionContext::createExtensionContext("test.echo", "");
    try {
        context->call("fail", "x");
        ADD_FAILURE() << "no error";
    } catch (const platform::core::ArgumentError& error) {
        EXPECT_EQ(error.message(), "bad argument x");
        EXPECT_EQ(error.errorID(), 2004);
    }
    struct Case {
        const char* function;
        std::string message;
    };
    // A foreign exception gains the extension's id and the function's name as a prefix: "native
    // trouble" becomes "test.echo crash: native trouble".
    const Case cases[] = {
        {"crash", "test.echo crash: native trouble"},
        {"nothing", "Error #3500: The extension context does not have a method with the name nothing."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        try {
            context->call(c.function);
            ADD_FAILURE() << "no error";
        } catch (const platform::core::Error& error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

TEST_F(ExtensionContextTest, StatusArrivesOnALaterTurnAndNeverAfterDispose)
{
    auto context = ExtensionContext::createExtensionContext("test.echo", "");
    std::vector<std::pair<std::string, std::string>> statuses;
    context->addEventListener(StatusEvent::STATUS, platform::core::Function::from([&](StatusEvent& event) {
                                  statuses.emplace_back(event.code(), event.level());
                              }));
    context->call("report", "LOG", "hello");
    context->call("report", "CLOSED_ALERT", "1");
    // Both reports were made inside call, yet no listener has run; one turn of the loop then
    // delivers them in the order they were posted.
    EXPECT_TRUE(statuses.empty());
    stepFrames(1);
    EXPECT_EQ(statuses, (std::vector<std::pair<std::string, std::string>>{{"LOG", "hello"}, {"CLOSED_ALERT", "1"}}));

    // This status is still queued when dispose runs, so the count staying at 2 shows that the
    // pending delivery was discarded.
    context->call("report", "LOG", "late");
    context->dispose();
    EXPECT_TRUE(disposed);
    stepFrames(1);
    EXPECT_EQ(statuses.size(), 2u);
    EXPECT_THROW(context->call("type"), platform::core::IllegalOperationError);
    // Disposing twice is allowed, unlike calling a disposed context, which throws.
    context->dispose();
}

TEST_F(ExtensionContextTest, StatusPostedForADroppedContextIsDropped)
{
    auto context = ExtensionContext::createExtensionContext("test.echo", "");
    context->call("report", "LOG", "orphan");
    // Letting go of the last reference disposes the side at once, while the status is still
    // queued. Its later delivery must find no context and log no error.
    context.reset();
    EXPECT_TRUE(disposed);
    stepFrames(1);
    EXPECT_EQ(trace.errorCount(), 0);
}
