/*
 * Measures time since construction on the steady clock, which wall-clock adjustments do not
 * affect.
 */
#include "platform/loop/Clock.h"

namespace platform::loop {

double RealClock::nowMs() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
}

}  // namespace platform::loop
