/*
 * Supplies a RemoteFetcher built on net::URLLoader. Each fetch makes its own loader, and three
 * listeners pass its progress, bytes or error text to the RemoteFetch callbacks. The caller gets
 * back a function that closes the loader, which is how Sound::close() reaches a running request.
 */
#include "platform/media/remote/NetSoundFetcher.h"

#include "platform/core/Function.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/net/URLLoader.h"

namespace platform::media {

RemoteFetcher netSoundFetcher()
{
    return [](const std::string& url, RemoteFetch callbacks) -> std::function<void()> {
        // The loader keeps itself alive while its request runs; the listeners are bound to it weakly.
        auto loader = core::make<net::URLLoader>();
        // Sound files are not text, and the complete listener takes the result as raw bytes.
        loader->dataFormat(net::URLLoaderDataFormat::BINARY);
        // The loader owns its listeners, so a strong pointer captured in one of them would form a
        // cycle and the loader would never be freed.
        std::weak_ptr<net::URLLoader> weak = loader;
        loader->addEventListener(events::ProgressEvent::PROGRESS,
                                 core::Function::of(loader, "sound:progress", [progress = callbacks.progress](
                                                                                  events::ProgressEvent& event) {
                                     // Any callback may be left empty, and calling an empty
                                     // std::function throws.
                                     if (progress) {
                                         progress(event.bytesLoaded(), event.bytesTotal());
                                     }
                                 }));
        loader->addEventListener(events::Event::COMPLETE,
                                 core::Function::of(loader, "sound:complete", [weak, complete = callbacks.complete](
                                                                                  events::Event&) {
                                     if (auto done = weak.lock(); done && complete) {
                                         complete(done->bytes());
                                     }
                                 }));
        loader->addEventListener(events::IOErrorEvent::IO_ERROR,
                                 core::Function::of(loader, "sound:ioError", [failed = callbacks.failed](
                                                                                 events::IOErrorEvent& event) {
                                     if (failed) {
                                         failed(event.text());
                                     }
                                 }));
        // Started only after the listeners are in place, so no event of the request can be missed.
        loader->load(net::URLRequest(url));
        // The caller may keep this function longer than the loader lives; it then finds nothing to
        // lock and does nothing.
        return [weak] {
            if (auto running = weak.lock()) {
                running->close();
            }
        };
    };
}

}  // namespace platform::media
