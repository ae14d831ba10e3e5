#pragma once

#include <chrono>

namespace platform::loop {

// The one source of time. Real in the window host, virtual in tests and the headless host.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started.
    virtual double nowMs() const = 0;
};

class RealClock final : public Clock {
public:
    double nowMs() const override;

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// Time moves only when told to.
class VirtualClock final : public Clock {
public:
    double nowMs() const override { return m_now; }
    void advance(double ms) { m_now += ms; }
    void set(double ms) { m_now = ms; }

private:
    double m_now = 0;
};

}  // namespace platform::loop
