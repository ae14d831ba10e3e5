/*
 * Loads sounds from files, bytes or URLs and starts channels on them. load() takes the local path
 * through a posted task or the remote path through the installed fetcher, and both meet in
 * openOnce, onProgress and onBytes, or end in onFailed. m_loading tells whether a load still
 * counts: since each dispatched event can run a listener that calls close(), the flag is tested
 * again before the next step. Channels played during a load wait in m_waiting until the load
 * succeeds, fails or is closed.
 */
#include "platform/media/Sound.h"

#include "platform/core/TextCodec.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/loop/MainLoop.h"
#include "platform/media/PcmBuffer.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"

#include <fstream>

namespace platform::media {

namespace {

// A function-local static is built on first use, so a fetcher can be installed at any point of
// program start. All sounds share it.
RemoteFetcher& installedFetcher()
{
    static RemoteFetcher fetcher;
    return fetcher;
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    // compare() cuts the range to the text's length, so a text shorter than the prefix simply
    // compares unequal.
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool isRemote(const std::string& url)
{
    return startsWith(url, "http://") || startsWith(url, "https://");
}

// "file:///a/b%20c.ogg" -> "/a/b c.ogg"; a plain path stays as it is.
std::string pathOf(const std::string& url)
{
    if (!startsWith(url, "file://")) {
        return url;
    }
    std::string encoded = url.substr(7);
    if (startsWith(encoded, "localhost/")) {
        encoded = encoded.substr(9);
    }
    return core::percentDecode(encoded);
}

std::string streamError(const std::string& url)
{
    return "Error #2032: Stream Error. URL: " + url;
}

// False when the file is missing, a folder or unreadable. istream::read reports a failed read in the stream's
// state; reading through stream iterators would throw it out of the loop's task instead.
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    std::ifstream file(path, std::ios::binary);
    char block[65536];
    // The last, partly filled block makes read() fail but still counts in gcount(). A file of
    // 70,000 bytes gives 65,536, then 4,464, and the third pass reads nothing and ends the loop.
    while (file.read(block, sizeof block) || file.gcount() > 0) {
        bytes.insert(bytes.end(), block, block + file.gcount());
    }
    // A file that never opened has no eof flag and gives false; an empty file reaches eof and
    // gives true with no bytes, which leaves the refusal to the decoder.
    return file.eof() && !file.bad();
}

}  // namespace

Sound::Sound(std::shared_ptr<const PcmBuffer> pcm) : m_pcm(std::move(pcm))
{
    if (!m_pcm) {
        throw core::ArgumentError("Sound needs decoded PCM, not null");
    }
}

std::shared_ptr<Sound> Sound::fromFile(const std::string& path)
{
    auto sound = core::make<Sound>(decodeSoundFile(path));
    sound->m_url = path;
    return sound;
}

std::shared_ptr<Sound> Sound::fromBytes(const std::vector<std::uint8_t>& bytes, const std::string& name)
{
    auto sound = core::make<Sound>(decodeSoundBytes(bytes, name));
    sound->m_bytesLoaded = sound->m_bytesTotal = static_cast<double>(bytes.size());
    return sound;
}

std::shared_ptr<Sound> Sound::fromPcm(std::shared_ptr<const PcmBuffer> pcm)
{
    return core::make<Sound>(std::move(pcm));
}

void Sound::load(const std::string& url)
{
    if (m_pcm || m_loading) {
        throw core::IllegalOperationError(
            "Error #2037: Functions called in incorrect sequence, or earlier call was unsuccessful.", 2037);
    }
    m_url = url;
    m_loading = true;
    if (isRemote(url)) {
        loadRemote();
        return;
    }
    // The task holds the sound weakly: when the last owner drops it before the task runs, the load
    // ends without events.
    auto weak = weakSelf<Sound>();
    auto task = loop::MainLoop::instance().post([weak, path = pathOf(url)] {
        if (auto sound = weak.lock()) {
            sound->loadFile(path);
        }
    });
    m_cancelLoad = [task] { loop::MainLoop::instance().cancel(task); };
}

void Sound::close()
{
    if (!m_loading) {
        return;
    }
    // Cleared before cancelling and stopping, so code that runs during either already sees the
    // load as over, and a nested close() returns at once.
    m_loading = false;
    auto cancel = std::move(m_cancelLoad);
    m_cancelLoad = nullptr;
    if (cancel) {
        cancel();
    }
    // Stopping edits the waiting list: walk a copy.
    auto waiting = m_waiting;
    for (const auto& weak : waiting) {
        if (auto channel = weak.lock()) {
            channel->stop();
        }
    }
    m_waiting.clear();
}

double Sound::length() const
{
    return m_pcm ? m_pcm->lengthMs() : 0;
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, const SoundTransform& transform)
{
    if (!SoundMixer::hasRoom()) {
        return nullptr;
    }
    auto channel = core::make<SoundChannel>(SoundChannel::Token{}, self<Sound>(), startMs, loops, transform);
    // Activated before it starts, because onVoiceEnded finds a channel through the active list,
    // and that list keeps the channel alive if the caller drops the result.
    SoundMixer::activate(channel);
    if (m_pcm) {
        channel->begin(m_pcm);
    } else if (m_loading) {
        m_waiting.push_back(channel);
    } else {
        // Nothing loaded and nothing loading: an empty play that ends on the next turn.
        auto weak = std::weak_ptr<SoundChannel>(channel);
        loop::MainLoop::instance().post([weak] {
            if (auto waiting = weak.lock()) {
                waiting->complete();
            }
        });
    }
    return channel;
}

void Sound::remoteFetcher(RemoteFetcher fetcher)
{
    installedFetcher() = std::move(fetcher);
}

std::string Sound::toString() const
{
    return "[Sound url=\"" + m_url + "\" length=" + core::numberToText(length()) + "]";
}

void Sound::loadFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(path, bytes)) {
        onFailed(streamError(m_url));
        return;
    }
    openOnce();
    if (!m_loading) {
        return;  // closed by a listener
    }
    // The file is already read whole, so a single progress event reports loaded equal to total.
    onProgress(static_cast<double>(bytes.size()), static_cast<double>(bytes.size()));
    if (m_loading) {
        onBytes(bytes);
    }
}

void Sound::loadRemote()
{
    auto& fetcher = installedFetcher();
    auto weak = weakSelf<Sound>();
    if (!fetcher) {
        loop::MainLoop::instance().post([weak] {
            if (auto sound = weak.lock()) {
                core::trace("Sound::load: no remote fetcher is installed for", sound->m_url);
                sound->onFailed(streamError(sound->m_url));
            }
        });
        return;
    }
    RemoteFetch callbacks;
    // Each callback tests m_loading on entry, which drops calls for a load that is over, and the
    // first two test it again after openOnce(), whose "open" listeners may have closed the sound.
    callbacks.progress = [weak](double loaded, double total) {
        if (auto sound = weak.lock(); sound && sound->m_loading) {
            sound->openOnce();
            if (sound->m_loading) {
                sound->onProgress(loaded, total);
            }
        }
    };
    callbacks.complete = [weak](std::vector<std::uint8_t> bytes) {
        if (auto sound = weak.lock(); sound && sound->m_loading) {
            sound->openOnce();
            if (sound->m_loading) {
                sound->onBytes(bytes);
            }
        }
    };
    callbacks.failed = [weak](const std::string& text) {
        if (auto sound = weak.lock(); sound && sound->m_loading) {
            sound->onFailed(text.empty() ? streamError(sound->m_url) : text);
        }
    };
    // Stored only after the fetcher returns, which is why callbacks must come on a later turn: one
    // made inside this call would finish the load first, and a stale cancel function would then be
    // stored.
    m_cancelLoad = fetcher(m_url, std::move(callbacks));
}

void Sound::openOnce()
{
    if (!m_opened) {
        // Set before dispatching, so a listener that leads back here does not cause a second
        // "open".
        m_opened = true;
        dispatchEvent(core::make<events::Event>(events::Event::OPEN));
    }
}

void Sound::onBytes(const std::vector<std::uint8_t>& bytes)
{
    m_bytesLoaded = m_bytesTotal = static_cast<double>(bytes.size());
    std::shared_ptr<const PcmBuffer> pcm;
    try {
        // Decoding runs inside a loop task or a fetcher callback, with no caller of load() left to
        // catch the error. It is traced with its detail, and listeners get the general stream
        // error as "ioError".
        pcm = decodeSoundBytes(bytes, m_url);
    } catch (const core::IOError& error) {
        core::trace(error.message());
        onFailed(streamError(m_url));
        return;
    }
    // The state is complete before any listener runs: in a "complete" handler length() is known,
    // play() starts at once, and the channels that waited already have their voices.
    m_loading = false;
    m_cancelLoad = nullptr;
    m_pcm = std::move(pcm);
    startWaiting();
    dispatchEvent(core::make<events::Event>(events::Event::COMPLETE));
}

void Sound::onFailed(const std::string& text)
{
    m_loading = false;
    m_cancelLoad = nullptr;
    dispatchEvent(core::make<events::IOErrorEvent>(events::IOErrorEvent::IO_ERROR, false, false, text, 2032));
    // Channels that waited for the data end as an empty play, so whoever waits for their end goes on.
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const auto& weak : waiting) {
        if (auto channel = weak.lock()) {
            channel->complete();
        }
    }
}

void Sound::onProgress(double loaded, double total)
{
    // Stored before the event goes out, so listeners reading bytesLoaded() and bytesTotal() see
    // the same numbers as the event carries.
    m_bytesLoaded = loaded;
    m_bytesTotal = total;
    dispatchEvent(core::make<events::ProgressEvent>(events::ProgressEvent::PROGRESS, false, false, loaded, total));
}

void Sound::startWaiting()
{
    // Starting a channel may run no listener, but walk a moved-out list all the same: it is done with.
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const auto& weak : waiting) {
        // The list is weak, so a channel may be gone by now; one no longer active must not be
        // given a voice.
        if (auto channel = weak.lock(); channel && channel->isActive()) {
            channel->begin(m_pcm);
        }
    }
}

// Called by SoundChannel::stop() for a channel that still waits. Entries whose channel no longer
// exists are removed in the same pass.
void Sound::forgetWaiting(SoundChannel& channel)
{
    std::erase_if(m_waiting, [&](const auto& weak) {
        auto held = weak.lock();
        return !held || held.get() == &channel;
    });
}

}  // namespace platform::media
