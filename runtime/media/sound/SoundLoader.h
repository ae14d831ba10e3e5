#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/media/SoundTransform.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::events {
class Event;
}
namespace platform::loop {
class Timer;
}
namespace platform::media {
class Sound;
class SoundChannel;
}
namespace platform::tween {
class PropertyTween;
}

namespace runtime::media::sound {

namespace testing {
// Lets go of every player that still plays or fades, as if its play-through had ended.
void releasePlayers();
}  // namespace testing

// Plays one sound, streamed from a URL or packaged, with a volume, endless repetition, optional volume fades and
// SoundEvent progress and time events. A player of a packaged sound opens one frame after it is built.
// A player whose owner lets go lives on while it plays or fades and lets go of itself when that ends; a stopped
// player is finished and ignores every further call.
class SoundLoader final : public platform::events::EventDispatcher {
public:
    // Starts loading the sound at url.
    explicit SoundLoader(std::string url, double volume = 0.5, bool autoPlay = false);
    explicit SoundLoader(std::shared_ptr<platform::media::Sound> sound, double volume = 0.5, bool autoPlay = false);
    ~SoundLoader() override;

    void onMade() override;

    // From the kept position when not playing; nothing while playing.
    void play();
    // Plays from ms; loopRestart marks the player's own restart at the end of a play-through.
    void seek(double ms, bool loopRestart = false);
    void pause();
    // Ends the player for good, with a fade when fades are on.
    void stop();
    void setVolumeFade(bool enabled = true, double seconds = 1.5, bool endFade = false);

    double volume() const { return m_volume; }
    void volume(double value);
    bool repeat() const { return m_repeat; }
    void repeat(bool value) { m_repeat = value; }
    bool isPlay() const { return m_isPlay; }
    double percent() const { return m_percent; }
    // The estimated length in ms.
    std::uint32_t time() const { return m_time; }

private:
    enum class FadeEnd { Pause, Stop, EndOfPlay, None };

    void listenToSound();
    void stopListeningForOpen();
    void forgetSound();
    void onLoadComplete();
    void onOpen();
    void onIOError(const std::shared_ptr<platform::events::Event>& event);
    void onLoadProgress();
    void onChannelEnd();
    void onProgressTick();
    void onFadeEnd();

    void openStep();
    void loadCompleteStep();
    void ensureProgressTimer();
    void dropProgressTimer();
    void attach(const std::shared_ptr<platform::media::SoundChannel>& channel);
    void releaseChannel();
    void startFade(double to, bool easeIn, FadeEnd end);
    void stopFade();
    void endPlayThrough();
    void finish();
    void holdWhilePlaying(bool value);
    bool usesEndFade() const { return m_volumeFade && m_endFade; }

    // The volume the channel hears now: what fades move.
    double fadeVolume() const { return m_transform.volume; }
    void fadeVolume(double value);

    std::string m_url;
    std::shared_ptr<platform::media::Sound> m_sound;
    std::shared_ptr<platform::media::SoundChannel> m_channel;
    platform::media::SoundTransform m_transform;
    double m_volume = 0.5;
    bool m_autoPlay = false;
    bool m_isPlay = false;
    double m_position = 0;
    bool m_repeat = false;
    bool m_volumeFade = false;
    double m_fadeSeconds = 1.5;
    bool m_endFade = false;
    double m_endFadeLeadMs = 1800;
    bool m_endFadeStarted = false;
    bool m_stopping = false;
    bool m_finished = false;
    bool m_listeningForOpen = false;
    std::shared_ptr<platform::loop::Timer> m_progressTimer;
    // The running fade; the tween engine holds it (and through it this player) until it ends or is stopped.
    std::weak_ptr<platform::tween::PropertyTween> m_fade;
    FadeEnd m_fadeEnd = FadeEnd::None;
    std::uint32_t m_time = 0;
    double m_percent = 0;  // not a number until the first progress; set in the constructors
};

}  // namespace runtime::media::sound
