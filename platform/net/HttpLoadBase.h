#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpClient.h"
#include "platform/net/URLRequest.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::net {

// What URLLoader, URLStream and HttpProbe share: one request at a time on the HttpClient, its notices sent as
// events on later turns of the loop: "open", "httpStatus" (HTTPStatusEvent), "progress" (ProgressEvent), then
// "complete" or "ioError" (IOErrorEvent, text "Error #2032: Stream Error. URL: " and the URL without its
// credentials and query; a reply over its body limit adds the limit in brackets). A reply with a status of
// 400 or more fails with "ioError" after its "httpStatus", except for HEAD, whose whole point is the status. While a request runs it keeps this object alive. `load` during a load
// closes the earlier one; `close` stops it and no further event of it is sent.
class HttpLoadBase : public events::EventDispatcher {
public:
    double bytesLoaded() const { return static_cast<double>(m_bytesLoaded); }
    double bytesTotal() const { return static_cast<double>(m_bytesTotal); }
    // The status of the last reply; 0 before one or when none came.
    int status() const { return m_status; }
    bool loading() const { return m_transfer != 0; }
    // Why the last load failed (timed out, refused, the server's status ...); empty after a success.
    const std::string& failureReason() const { return m_failureReason; }

    void close();

protected:
    HttpLoadBase() = default;

    void startLoad(const URLRequest& request);

    // Hooks of the subclasses, run inside the posted notices just before they are dispatched.
    virtual void loadStarted() {}
    virtual void chunkArrived(std::vector<std::uint8_t>&& /*fresh*/) {}
    // True for a reader that keeps the bytes of each chunk itself: the client then keeps none of them, and
    // bodyArrived gets an empty body.
    virtual bool keepsChunks() const { return false; }
    // Takes the whole body before "complete" or, with failed set, before "ioError" (an error page). A
    // core::Error thrown for a successful reply is sent as the "ioError" instead of "complete".
    virtual void bodyArrived(std::vector<std::uint8_t> /*body*/, const URLRequest& /*request*/, bool /*failed*/) {}

private:
    void deliver(std::function<void()> step);
    void statusArrived(int status);
    void progressArrived(std::uint64_t loaded, std::uint64_t total, std::vector<std::uint8_t> fresh);
    void finished(HttpOutcome outcome, const URLRequest& request);
    void sendIOError(const std::string& text, int errorID);

    HttpClient::TransferId m_transfer = 0;
    // Counts loads and closes; a notice of an earlier load finds a different number and is dropped.
    std::uint64_t m_generation = 0;
    std::uint64_t m_bytesLoaded = 0;
    std::uint64_t m_bytesTotal = 0;
    int m_status = 0;
    std::string m_failureReason;
};

}  // namespace platform::net
