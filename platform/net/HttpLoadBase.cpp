#include "platform/net/HttpLoadBase.h"

#include "platform/core/Error.h"
#include "platform/events/HTTPStatusEvent.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/loop/MainLoop.h"

namespace platform::net {

void HttpLoadBase::close()
{
    ++m_generation;
    if (m_transfer != 0) {
        HttpClient::instance().cancel(m_transfer);
        m_transfer = 0;
    }
}

void HttpLoadBase::deliver(std::function<void()> step)
{
    // The posted notice holds this object, so a loader nobody else holds still hears its reply.
    auto self = this->self<HttpLoadBase>();
    auto generation = m_generation;
    loop::MainLoop::instance().post([self, generation, step = std::move(step)] {
        if (self->m_generation == generation) {
            step();
        }
    });
}

void HttpLoadBase::startLoad(const URLRequest& request)
{
    close();
    m_bytesLoaded = 0;
    m_bytesTotal = 0;
    m_status = 0;
    m_failureReason.clear();
    auto self = this->self<HttpLoadBase>();
    HttpClient::Handlers handlers;
    handlers.status = [self](int status) { self->statusArrived(status); };
    handlers.progress = [self](std::uint64_t loaded, std::uint64_t total, std::vector<std::uint8_t> fresh) {
        self->progressArrived(loaded, total, std::move(fresh));
    };
    handlers.handOverBody = keepsChunks();
    handlers.done = [self, request](HttpOutcome outcome) { self->finished(std::move(outcome), request); };
    // The client may throw for a malformed header: nothing has started then.
    m_transfer = HttpClient::instance().start(request, std::move(handlers));
    loadStarted();
    if (HttpClient::canFetch(request.url())) {
        deliver([this] { dispatchEvent(core::make<events::Event>(events::Event::OPEN)); });
    }
}

void HttpLoadBase::statusArrived(int status)
{
    deliver([this, status] {
        m_status = status;
        dispatchEvent(core::make<events::HTTPStatusEvent>(events::HTTPStatusEvent::HTTP_STATUS, false, false, status));
    });
}

void HttpLoadBase::progressArrived(std::uint64_t loaded, std::uint64_t total, std::vector<std::uint8_t> fresh)
{
    deliver([this, loaded, total, fresh = std::move(fresh)]() mutable {
        m_bytesLoaded = loaded;
        m_bytesTotal = total;
        chunkArrived(std::move(fresh));
        dispatchEvent(core::make<events::ProgressEvent>(events::ProgressEvent::PROGRESS, false, false,
                                                        static_cast<double>(loaded), static_cast<double>(total)));
    });
}

void HttpLoadBase::finished(HttpOutcome outcome, const URLRequest& request)
{
    // The client has let go of the handlers: from here the posted notice keeps this object alive.
    deliver([this, outcome = std::move(outcome), request]() mutable {
        m_transfer = 0;
        m_status = outcome.status;
        if (m_bytesTotal == 0) {
            m_bytesTotal = outcome.bodyBytes;
        }
        m_bytesLoaded = outcome.bodyBytes;
        bool head = request.method() == URLRequestMethod::HEAD;
        if (!outcome.failed() && outcome.status >= 400 && !head) {
            outcome.failure = HttpOutcome::Failure::Transport;
            outcome.reason = "the server answered with status " + std::to_string(outcome.status);
        }
        if (outcome.failed()) {
            m_failureReason = outcome.reason;
            bodyArrived(std::move(outcome.body), request, true);
            std::string text = "Error #2032: Stream Error. URL: " + request.displayURL();
            if (outcome.failure == HttpOutcome::Failure::TooLarge) {
                text += " (" + outcome.reason + ")";
            }
            sendIOError(text, 2032);
            return;
        }
        try {
            bodyArrived(std::move(outcome.body), request, false);
        } catch (const core::Error& error) {
            m_failureReason = error.message();
            sendIOError(error.message(), error.errorID());
            return;
        }
        dispatchEvent(core::make<events::Event>(events::Event::COMPLETE));
    });
}

void HttpLoadBase::sendIOError(const std::string& text, int errorID)
{
    dispatchEvent(core::make<events::IOErrorEvent>(events::IOErrorEvent::IO_ERROR, false, false, text, errorID));
}

}  // namespace platform::net
