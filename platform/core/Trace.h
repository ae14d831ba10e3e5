#pragma once

#include "platform/core/Value.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::core {

// Debug output. Every line goes to standard error and to the installed sinks; while a capture is active
// (tests), lines go to the capture instead of standard error, so a passing test prints nothing.
enum class TraceLevel { Debug, Error };

void traceLine(const std::string& line, TraceLevel level = TraceLevel::Debug);

// Joins the parts' text forms with blanks, as the runtime's trace does.
template <class... Parts>
void trace(const Parts&... parts)
{
    std::string line;
    ((line += (line.empty() ? "" : " ") + Value(parts).toText()), ...);
    traceLine(line);
}

// An error line: written with the prefix "ERROR " so that hosts and CI can tell failures from debug talk.
void traceError(const std::string& line);

// A sink sees every line with its level; the returned id removes it.
using TraceSink = std::function<void(const std::string& line, TraceLevel level)>;
int addTraceSink(TraceSink sink);
void removeTraceSink(int id);
// How many error lines were written since the start of the process.
int traceErrorCount();

namespace testing {

// Collects the debug lines written while it lives and keeps them off standard error.
class TraceCapture final {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    bool contains(const std::string& part) const;
    int errorCount() const { return m_errors; }
    void clear();

private:
    std::vector<std::string> m_lines;
    int m_errors = 0;
    TraceCapture* m_previous = nullptr;

    friend void platform::core::traceLine(const std::string&, TraceLevel);
};

}  // namespace testing

}  // namespace platform::core
