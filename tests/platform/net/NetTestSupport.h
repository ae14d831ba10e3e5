#pragma once

#include "platform/core/Function.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/HTTPStatusEvent.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/net/HttpClient.h"
#include "platform/net/TextDecoding.h"
#include "tests/support/LoopFixture.h"

#include <chrono>
#include <condition_variable>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

// Lets a server handler hold its reply until the test opens the gate (bounded, so a broken test cannot hang).
class Gate {
public:
    void open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    bool wait()
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

// A cpp-httplib server on 127.0.0.1 at an ephemeral port, on its own thread, stopped by its destructor.
class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer() { stop(); }

    httplib::Server& routes() { return m_server; }
    void start()
    {
        m_server.set_keep_alive_max_count(1);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // stop() before the thread listens would be lost and leave it listening: wait until it runs (bounded).
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!m_server.is_running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
    }
    void stop()
    {
        gate.open();
        if (m_thread.joinable()) {
            m_server.stop();
            m_thread.join();
        }
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    Gate gate;

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

// A port on loopback that nobody listens on.
inline int closedPort()
{
    httplib::Server probe;
    int port = probe.bind_to_any_port("127.0.0.1");
    probe.stop();
    return port;
}

// The events a dispatcher sent, as text: "open", "httpStatus 200", "progress 10/20", "complete", "ioError ...".
class EventLog final : public platform::core::Object {
public:
    void listen(const std::shared_ptr<platform::events::EventDispatcher>& source,
                const std::vector<std::string>& types)
    {
        auto self = this->self<EventLog>();
        for (const auto& type : types) {
            source->addEventListener(type, platform::core::Function::of(self, "log:" + type, [this](platform::events::Event& e) {
                                         record(e);
                                     }));
        }
    }
    const std::vector<std::string>& entries() const { return m_entries; }
    bool ended() const
    {
        for (const auto& entry : m_entries) {
            if (entry == "complete" || entry.rfind("ioError", 0) == 0 || entry == "close") {
                return true;
            }
        }
        return false;
    }
    // The entries with progress lines left out (their number depends on how the bytes arrived).
    std::vector<std::string> withoutProgress() const
    {
        std::vector<std::string> result;
        for (const auto& entry : m_entries) {
            if (entry.rfind("progress", 0) != 0) {
                result.push_back(entry);
            }
        }
        return result;
    }
    std::vector<std::pair<double, double>> progress;

private:
    void record(platform::events::Event& e)
    {
        using namespace platform::events;
        if (auto* status = dynamic_cast<HTTPStatusEvent*>(&e)) {
            m_entries.push_back(e.type() + " " + std::to_string(status->status()));
        } else if (auto* p = dynamic_cast<ProgressEvent*>(&e)) {
            progress.emplace_back(p->bytesLoaded(), p->bytesTotal());
            m_entries.push_back(e.type());
        } else if (auto* error = dynamic_cast<IOErrorEvent*>(&e)) {
            m_entries.push_back(e.type() + " " + error->text());
        } else {
            m_entries.push_back(e.type());
        }
    }
    std::vector<std::string> m_entries;
};

inline const std::vector<std::string> LOAD_EVENTS = {"open", "httpStatus", "progress", "complete", "ioError"};

// A fresh loop, HTTP client and decoding switch per test.
class NetTest : public support::LoopTest {
protected:
    ~NetTest() override
    {
        platform::net::testing::resetHttp();
        platform::net::testing::resetTextDecoding();
    }
    bool pumpUntil(const std::function<bool()>& done) { return platform::net::testing::pumpUntil(done); }
};

}  // namespace nettest
