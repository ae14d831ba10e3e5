#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/media/RemoteFetcher.h"
#include "platform/media/SoundTransform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::media {

class SoundChannel;
struct PcmBuffer;

// A sound: decoded PCM shared by all its channels, from a file, from a sound file's bytes (packaged sounds), or
// loaded from a URL with "open", "progress", "complete" and "ioError" on later turns of the loop.
// Channels made before the data has arrived wait and start when it is there.
class Sound : public events::EventDispatcher {
public:
    Sound() = default;
    explicit Sound(std::shared_ptr<const PcmBuffer> pcm);

    // Decoded at once; throw core::IOError naming the source when it cannot be read or decoded.
    [[nodiscard]] static std::shared_ptr<Sound> fromFile(const std::string& path);
    [[nodiscard]] static std::shared_ptr<Sound> fromBytes(const std::vector<std::uint8_t>& bytes,
                                                          const std::string& name);
    // Shares already decoded PCM (a packaged sound made many times is decoded once).
    [[nodiscard]] static std::shared_ptr<Sound> fromPcm(std::shared_ptr<const PcmBuffer> pcm);

    // Starts loading a path, a file: URL, or an http(s) URL through the installed remote fetcher.
    // Throws IllegalOperationError when the sound already has data or is loading.
    void load(const std::string& url);
    // Stops a load in progress; channels waiting for it are stopped. Nothing happens when nothing loads.
    void close();

    // Length of the decoded sound in ms (0 until the data has arrived).
    double length() const;
    double bytesLoaded() const { return m_bytesLoaded; }
    double bytesTotal() const { return m_bytesTotal; }
    bool isBuffering() const { return m_loading; }
    const std::string& url() const { return m_url; }
    std::shared_ptr<const PcmBuffer> pcm() const { return m_pcm; }

    // Plays from startMs; `loops` counts plays in all (0 and 1 play once, 3 plays three times, each from startMs).
    // Gives no channel when SoundMixer::MaxChannels channels are active already.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, const SoundTransform& transform = {});

    static void remoteFetcher(RemoteFetcher fetcher);

    std::string toString() const override;

private:
    friend class SoundChannel;

    void loadFile(const std::string& path);
    void loadRemote();
    // "open" before the first progress, once per load.
    void openOnce();
    void onBytes(const std::vector<std::uint8_t>& bytes);
    void onFailed(const std::string& text);
    void onProgress(double loaded, double total);
    void startWaiting();
    void forgetWaiting(SoundChannel& channel);

    std::shared_ptr<const PcmBuffer> m_pcm;
    std::string m_url;
    bool m_loading = false;
    bool m_opened = false;
    double m_bytesLoaded = 0;
    double m_bytesTotal = 0;
    std::function<void()> m_cancelLoad;
    // Channels made before the data arrived; SoundMixer holds them, the sound only knows them.
    std::vector<std::weak_ptr<SoundChannel>> m_waiting;
};

}  // namespace platform::media
