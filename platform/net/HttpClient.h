#pragma once

#include "platform/net/URLRequest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::net {

namespace testing {
void resetHttp();
}

// How one transfer ended, handed to its owner once.
struct HttpOutcome {
    enum class Failure { None, Refused, Transport, TimedOut, TooLarge };
    // The final reply's status; 0 when no answer came.
    int status = 0;
    Failure failure = Failure::None;
    // Why it failed, for an I/O error text; never carries the query of the URL.
    std::string reason;
    // The whole body; empty when the transfer handed its bytes over as they came (Handlers::handOverBody).
    std::vector<std::uint8_t> body;
    // Bytes of body received, also those handed over.
    std::uint64_t bodyBytes = 0;

    bool failed() const { return failure != Failure::None; }
};

// The one libcurl multi handle of the process, polled by the main loop at the start of every step 1. Nothing
// here blocks: a transfer starts in `start`, moves on in every poll, and reports through its handlers from
// inside a poll, never inside `start`. Only http and https are fetched (redirects too). Each transfer ends by
// its request's timeout on the loop's clock at the latest, and by its stall timeout when no byte arrived for
// that long. A reply body longer than the request's limit (or the process-wide bodyLimit) fails the transfer
// (Failure::TooLarge) and is not kept. A body whose length the reply names is given that room at once, so
// it is never copied as it grows. While a transfer runs, its handlers (and what they hold, such as the
// loader that started it) are kept alive here.
// URLLoader, URLStream and HttpProbe are built on it; code outside platform/net uses those.
class HttpClient final {
public:
    using TransferId = std::uint64_t;
    struct Transfer;
    struct Handlers {
        // The status of the final reply, once its headers are in (before its first byte of body is reported).
        std::function<void(int status)> status;
        // Bytes of body received so far and the bytes new since the last report; total is 0 while the reply
        // names no length.
        std::function<void(std::uint64_t loaded, std::uint64_t total, std::vector<std::uint8_t> fresh)> progress;
        // Exactly once, unless the transfer is cancelled first.
        std::function<void(HttpOutcome outcome)> done;
        // The new bytes of each progress report are handed over and not kept here as well: a reader that
        // keeps the bytes itself then holds the body's only copy.
        bool handOverBody = false;
    };

    static HttpClient& instance();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Throws ArgumentError for a header with a line break in it. A URL that is not http or https fails the
    // transfer (Failure::Refused) on the next poll.
    TransferId start(const URLRequest& request, Handlers handlers);
    // Drops the transfer and its handlers without calling them; false when it had ended already.
    bool cancel(TransferId id);
    std::size_t activeTransfers() const { return m_transfers.size(); }

    // The most bytes of body any reply may carry when its request names no limit of its own: a setting.
    static constexpr std::uint64_t DEFAULT_BODY_LIMIT = 64ull * 1024 * 1024;
    std::uint64_t bodyLimit() const { return m_bodyLimit; }
    void bodyLimit(std::uint64_t value) { m_bodyLimit = value > 0 ? value : DEFAULT_BODY_LIMIT; }

    // Sent with every request.
    const std::string& userAgent() const { return m_userAgent; }
    void userAgent(std::string value) { m_userAgent = std::move(value); }

    // One step: moves every transfer on and reports what happened. The main loop calls it.
    void poll();
    // Waits up to ms for socket activity of the running transfers (tests and hosts that idle; never the
    // loop itself). Returns at once when nothing runs.
    void waitForActivity(int ms);

    // Whether start would hand the URL to curl (http and https only).
    static bool canFetch(const std::string& url);

private:
    HttpClient();
    void ensurePoller();
    void finish(TransferId id, HttpOutcome outcome);
    void timeOut(TransferId id, bool stalled);
    void report(Transfer& transfer);
    void watchStall(Transfer& transfer);

    void* m_multi = nullptr;
    std::map<TransferId, std::unique_ptr<Transfer>> m_transfers;
    TransferId m_nextId = 1;
    std::weak_ptr<int> m_pollerToken;
    std::string m_userAgent = "quillvane-platform/1.0";
    std::uint64_t m_bodyLimit = DEFAULT_BODY_LIMIT;

    friend void testing::resetHttp();
};

// The body and the URL a request sends: form variables are encoded, a GET carries them in its query.
struct EncodedRequest {
    std::string url;
    std::string body;
    bool hasBody = false;
};
EncodedRequest encodeRequest(const URLRequest& request);

namespace testing {
// Drops every transfer without reporting it and puts the body limit back to its default.
void resetHttp();
// Steps frames one at a time until done() holds, waiting up to waitMs for the transfers' sockets before each
// frame, at most maxFrames frames. Returns done(). For tests against loopback servers on the virtual clock.
bool pumpUntil(const std::function<bool()>& done, int maxFrames = 3000, int waitMs = 10);
// The same without moving the clock: waits for the sockets and runs the loop's due work (polls, notices) until
// done() holds, at most maxTurns turns. For tests that move time themselves (timeouts, stalls).
bool pumpIOUntil(const std::function<bool()>& done, int maxTurns = 3000, int waitMs = 10);
}  // namespace testing

}  // namespace platform::net
