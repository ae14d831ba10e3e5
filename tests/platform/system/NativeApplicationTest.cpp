/*
 * Checks the application object that the host drives: invocations, focus changes, the exit request
 * and the installed descriptor. The host's side calls invoke, activate or deactivate, and
 * listeners see the result as events, with invocations held until a listener exists and a later
 * turn comes. SystemTest resets the application and System around each test, so a handler or
 * descriptor set in one does not reach the next.
 */
#include "platform/system/NativeApplication.h"

#include "platform/core/Error.h"
#include "platform/system/InvokeEvent.h"
#include "tests/platform/system/SystemFixture.h"
#include "tests/support/EventRecorder.h"

using platform::core::Function;
using platform::events::Event;
using platform::system::InvokeEvent;
using platform::system::NativeApplication;
using platform::system::System;

using NativeApplicationTest = support::SystemTest;

TEST_F(NativeApplicationTest, InvocationsWaitForAListenerAndArriveOnALaterTurn)
{
    auto application = NativeApplication::nativeApplication();
    EXPECT_EQ(application, NativeApplication::nativeApplication());
    application->invoke({"--a", "b"}, "/home/child", "quillvane://open?scene=3");
    // Three turns pass with nobody listening, which must not lose the invocation.
    stepFrames(3);
    std::vector<std::shared_ptr<InvokeEvent>> seen;
    application->addEventListener(InvokeEvent::INVOKE,
                                  Function::from([&](InvokeEvent& event) {
                                      // The listener receives a reference to the event, so a clone
                                      // is stored for the checks made after dispatch.
                                      seen.push_back(std::static_pointer_cast<InvokeEvent>(event.clone()));
                                  }));
    EXPECT_TRUE(seen.empty());
    stepFrames(1);
    ASSERT_EQ(seen.size(), 1u);
    const auto& arguments = seen[0]->arguments();
    ASSERT_EQ(arguments.size(), 3u);
    // The URL is put ahead of the command line: two arguments and one URL give three entries, with
    // "b" moved to index 2. A URL also makes the reason "openUrl"; the later call without one
    // reports "standard".
    EXPECT_EQ(arguments[0].toText(), "quillvane://open?scene=3");
    EXPECT_EQ(arguments[2].toText(), "b");
    EXPECT_EQ(seen[0]->currentDirectory(), "/home/child");
    EXPECT_EQ(seen[0]->reason(), "openUrl");
    EXPECT_EQ(seen[0]->toString(),
              "[InvokeEvent type=\"invoke\" bubbles=false cancelable=false eventPhase=0 currentDirectory=\"/home/child\" "
              "arguments=\"quillvane://open?scene=3,--a,b\" reason=\"openUrl\"]");
    // Even with a listener in place, invoke only queues: the count stays at 1 until the next
    // frame.
    application->invoke({}, "/");
    EXPECT_EQ(seen.size(), 1u);
    stepFrames(1);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1]->reason(), "standard");
}

TEST_F(NativeApplicationTest, FocusChangesSendEachEventOncePerChange)
{
    auto application = NativeApplication::nativeApplication();
    auto recorder = platform::core::make<support::EventRecorder>();
    recorder->listen(application, Event::ACTIVATE, "app");
    recorder->listen(application, Event::DEACTIVATE, "app");
    application->activate();
    // Repeating the current state sends nothing, so five calls give three events.
    application->activate();
    application->deactivate();
    application->deactivate();
    application->activate();
    EXPECT_EQ(recorder->types(), (std::vector<std::string>{"activate", "deactivate", "activate"}));
}

TEST_F(NativeApplicationTest, ExitAsksTheHostUnlessExitingIsPrevented)
{
    auto application = NativeApplication::nativeApplication();
    int quitWith = -1;
    // The handler writes to a local by reference, and -1 stands for "not called", since the exit
    // code under test is 2.
    System::quitHandler([&](int code) { quitWith = code; });
    // Kept in a variable because removal needs the same Function that was added.
    auto veto = Function::of("veto", [](Event& event) { event.preventDefault(); });
    application->addEventListener(NativeApplication::EXITING, veto);
    application->exit(2);
    EXPECT_EQ(quitWith, -1);
    application->removeEventListener(NativeApplication::EXITING, veto);
    application->exit(2);
    EXPECT_EQ(quitWith, 2);
}

TEST_F(NativeApplicationTest, TheDescriptorIsWhatTheHostInstalled)
{
    auto application = NativeApplication::nativeApplication();
    // Without a descriptor, reading it throws, while applicationID answers with an empty string;
    // callers can ask for the id at any time.
    EXPECT_THROW((void)application->applicationDescriptor(), platform::core::IllegalOperationError);
    EXPECT_EQ(application->applicationID(), "");
    application->applicationDescriptor(platform::system::ApplicationDescriptor::parse(
        "<application xmlns=\"http://quillvane.kr/application/1.0\"><id>kr.q</id><versionNumber>1</versionNumber>"
        "</application>"));
    EXPECT_EQ(application->applicationID(), "kr.q");
}
