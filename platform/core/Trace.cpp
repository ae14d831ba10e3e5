#include "platform/core/Trace.h"

#include <cstdio>
#include <map>

namespace platform::core {

namespace {

struct TraceState {
    std::map<int, TraceSink> sinks;
    int nextId = 1;
    int errors = 0;
    testing::TraceCapture* capture = nullptr;
};

TraceState& state()
{
    // Never destroyed: destructors that run at exit may still write a debug line.
    static auto* instance = new TraceState();
    return *instance;
}

}  // namespace

void traceLine(const std::string& line, TraceLevel level)
{
    auto& s = state();
    if (level == TraceLevel::Error) {
        ++s.errors;
    }
    if (s.capture != nullptr) {
        s.capture->m_lines.push_back(line);
        if (level == TraceLevel::Error) {
            ++s.capture->m_errors;
        }
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    // Sinks may add or remove sinks: walk a copy.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) {
        sink(line, level);
    }
}

void traceError(const std::string& line)
{
    traceLine("ERROR " + line, TraceLevel::Error);
}

int addTraceSink(TraceSink sink)
{
    auto& s = state();
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void removeTraceSink(int id)
{
    state().sinks.erase(id);
}

int traceErrorCount()
{
    return state().errors;
}

namespace testing {

TraceCapture::TraceCapture() : m_previous(state().capture)
{
    state().capture = this;
}

TraceCapture::~TraceCapture()
{
    state().capture = m_previous;
}

bool TraceCapture::contains(const std::string& part) const
{
    for (const auto& line : m_lines) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void TraceCapture::clear()
{
    m_lines.clear();
    m_errors = 0;
}

}  // namespace testing

}  // namespace platform::core
