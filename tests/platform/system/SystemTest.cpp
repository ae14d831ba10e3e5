/*
 * Checks that System::timer follows the fixture's loop clock, and that exit reaches the host's
 * quit handler.
 */
#include "platform/system/System.h"

#include "tests/platform/system/SystemFixture.h"

using platform::system::System;

using SystemServicesTest = support::SystemTest;

TEST_F(SystemServicesTest, TimerIsTheLoopClockAndExitGoesToTheHost)
{
    advance(1234);
    EXPECT_DOUBLE_EQ(System::timer(), 1234);
    System::gc();
    EXPECT_FALSE(System::exitRequested());
    System::exit(3);
    // With no handler installed, exit keeps the request and its code for the host to poll.
    EXPECT_TRUE(System::exitRequested());
    EXPECT_EQ(System::exitCode(), 3);
    int handled = -1;
    System::quitHandler([&](int code) { handled = code; });
    System::exit(0);
    EXPECT_EQ(handled, 0);
}
