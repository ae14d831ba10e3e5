#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace support {

// An HTTP/1.1 server on 127.0.0.1 (an ephemeral port) that misbehaves the way real networks do, on the test's
// word: short bodies, wrong or missing lengths, replies cut in the middle, bodies trickled one piece at a time
// as the test releases them, error statuses, HTML pages where files were asked for, and whole stretches of
// being down. Every reply closes its connection. Raw sockets, so that a reply can end in ways a well-behaved
// server library never produces (a body delimited by the close, a connection dropped before any byte).
// Each connection is served on a thread of its own, so the handler must be safe to call from several threads.
// Every wait is bounded, so a broken test fails instead of hanging.
class FaultServer final {
public:
    struct Request {
        std::string method;
        std::string path;    // without the query
        std::string target;  // as sent: path and query
    };

    // What one request gets.
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        // Exact: Content-Length is the body's size. None: no length; the body ends when the connection
        // closes. Declared: Content-Length is declaredLength, whatever the body is.
        enum class Length { Exact, None, Declared };
        Length length = Length::Exact;
        std::size_t declaredLength = 0;
        // Closes the connection after this many bytes of body.
        std::size_t cutAfter = std::string::npos;
        // Above 0: the body goes out in pieces of this size, each only once the test has released one.
        std::size_t trickle = 0;
        // Closes the connection without a byte of answer.
        bool drop = false;

        static Reply of(std::string body, std::string type = "application/octet-stream")
        {
            Reply reply;
            reply.body = std::move(body);
            reply.contentType = std::move(type);
            return reply;
        }
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit FaultServer(Handler handler) : m_handler(std::move(handler))
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(m_listener, 16) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("FaultServer: cannot listen on 127.0.0.1");
        }
        m_port = ntohs(address.sin_port);
        m_acceptor = std::thread([this] { acceptLoop(); });
    }
    ~FaultServer()
    {
        m_stopping = true;
        release(1000000);
        ::shutdown(m_listener, SHUT_RDWR);
        m_acceptor.join();
        {
            std::lock_guard lock(m_mutex);
            for (int fd : m_open) {
                ::shutdown(fd, SHUT_RDWR);
            }
        }
        for (auto& worker : m_workers) {
            worker.join();
        }
        ::close(m_listener);
    }
    FaultServer(const FaultServer&) = delete;
    FaultServer& operator=(const FaultServer&) = delete;

    std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    std::string hostPort() const { return "127.0.0.1:" + std::to_string(m_port); }

    // While down, every connection is closed at once, before a byte of answer.
    void down(bool value) { m_down = value; }
    // Lets n more pieces of trickled bodies go out.
    void release(int n = 1)
    {
        std::lock_guard lock(m_mutex);
        m_released += n;
        m_changed.notify_all();
    }
    // Pieces of trickled bodies that have gone out so far.
    int piecesSent()
    {
        std::lock_guard lock(m_mutex);
        return m_piecesSent;
    }
    // "METHOD target" of every request heard, in order (dropped ones too).
    std::vector<std::string> requests()
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    // How many requests asked for the path (query left out).
    int count(const std::string& path)
    {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(std::count(m_paths.begin(), m_paths.end(), path));
    }

private:
    void acceptLoop()
    {
        while (!m_stopping) {
            int fd = ::accept(m_listener, nullptr, nullptr);
            if (fd < 0) {
                if (m_stopping) {
                    return;
                }
                continue;
            }
            std::lock_guard lock(m_mutex);
            m_open.insert(fd);
            m_workers.emplace_back([this, fd] { serve(fd); });
        }
    }

    void serve(int fd)
    {
        Request request;
        if (readRequest(fd, request)) {
            {
                std::lock_guard lock(m_mutex);
                m_requests.push_back(request.method + " " + request.target);
                m_paths.push_back(request.path);
            }
            if (!m_down) {
                answer(fd, request.method == "HEAD", m_handler(request));
            }
        }
        {
            std::lock_guard lock(m_mutex);
            m_open.erase(fd);
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

    static bool readRequest(int fd, Request& request)
    {
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            pollfd waiting{fd, POLLIN, 0};
            if (::poll(&waiting, 1, 20000) <= 0) {
                return false;
            }
            auto got = ::recv(fd, buffer, sizeof(buffer), 0);
            if (got <= 0) {
                return false;
            }
            head.append(buffer, static_cast<std::size_t>(got));
        }
        auto first = head.find(' ');
        auto second = head.find(' ', first + 1);
        if (first == std::string::npos || second == std::string::npos) {
            return false;
        }
        request.method = head.substr(0, first);
        request.target = head.substr(first + 1, second - first - 1);
        request.path = request.target.substr(0, request.target.find('?'));
        return true;
    }

    void answer(int fd, bool head, const Reply& reply)
    {
        if (reply.drop) {
            return;
        }
        std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\nContent-Type: " + reply.contentType +
                           "\r\nConnection: close\r\n";
        if (reply.length == Reply::Length::Exact) {
            text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        } else if (reply.length == Reply::Length::Declared) {
            text += "Content-Length: " + std::to_string(reply.declaredLength) + "\r\n";
        }
        text += "\r\n";
        if (!sendAll(fd, text) || head) {
            return;
        }
        std::string body = reply.body.substr(0, std::min(reply.cutAfter, reply.body.size()));
        std::size_t piece = reply.trickle > 0 ? reply.trickle : std::max<std::size_t>(body.size(), 1);
        for (std::size_t at = 0; at < body.size(); at += piece) {
            if (reply.trickle > 0 && !awaitRelease()) {
                return;
            }
            if (!sendAll(fd, body.substr(at, piece))) {
                return;
            }
            if (reply.trickle > 0) {
                std::lock_guard lock(m_mutex);
                ++m_piecesSent;
            }
        }
    }

    bool awaitRelease()
    {
        std::unique_lock lock(m_mutex);
        if (!m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_released > m_taken; })) {
            return false;
        }
        ++m_taken;
        return !m_stopping;
    }

    static bool sendAll(int fd, const std::string& bytes)
    {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            auto wrote = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) {
                return false;
            }
            sent += static_cast<std::size_t>(wrote);
        }
        return true;
    }

    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_down{false};
    std::thread m_acceptor;
    std::vector<std::thread> m_workers;
    std::set<int> m_open;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_released = 0;
    int m_taken = 0;
    int m_piecesSent = 0;
    std::vector<std::string> m_requests;
    std::vector<std::string> m_paths;
};

}  // namespace support
