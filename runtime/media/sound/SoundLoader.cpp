/*
 * Takes one sound through loading, playing, pausing, looping and stopping, and reports progress on
 * a repeating timer. Playback starts in seek(), which replaces the channel; a play-through ends in
 * endPlayThrough(), reached from the channel's end or from the end fade, and there it loops or
 * lets go. Fades run on after the call that starts them, and m_fadeEnd tells onFadeEnd() what to
 * do when they finish. m_stopping and m_finished make later playback calls return early, while the
 * list of playing players keeps a player alive without its owner.
 */
#include "runtime/media/sound/SoundLoader.h"

#include "runtime/events/SoundEvent.h"
#include "runtime/managers/ValidateManager.h"

#include "platform/core/Trace.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/events/TimerEvent.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/Timer.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace runtime::media::sound {

using platform::core::Function;
using platform::core::make;
using platform::events::Event;
using runtime::events::SoundEvent;

namespace {

constexpr double ProgressIntervalMs = 300;

// Every player whose play-through runs, held until it ends, so that a player whose owner let go ends normally.
std::vector<std::shared_ptr<SoundLoader>>& playingPlayers()
{
    static std::vector<std::shared_ptr<SoundLoader>> players;
    return players;
}

// Cuts to whole milliseconds within the unsigned range, since casting a double outside it is
// undefined. 2.7 gives 2, 5e9 gives 4294967295, and negative values and not-a-number give 0: the
// negated comparison is what catches the latter.
std::uint32_t wholeMs(double ms)
{
    if (!(ms > 0)) {
        return 0;
    }
    return ms >= std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                           : static_cast<std::uint32_t>(ms);
}

}  // namespace

SoundLoader::SoundLoader(std::string url, double volume, bool autoPlay)
    : m_url(std::move(url)), m_transform{volume, 0}, m_volume(volume), m_autoPlay(autoPlay),
      m_percent(std::numeric_limits<double>::quiet_NaN())
{
}

SoundLoader::SoundLoader(std::shared_ptr<platform::media::Sound> sound, double volume, bool autoPlay)
    : m_sound(std::move(sound)), m_transform{volume, 0}, m_volume(volume), m_autoPlay(autoPlay),
      m_percent(std::numeric_limits<double>::quiet_NaN())
{
}

SoundLoader::~SoundLoader()
{
    if (m_progressTimer) {
        m_progressTimer->stop();
    }
    if (m_channel) {
        m_channel->stop();
    }
}

void SoundLoader::onMade()
{
    EventDispatcher::onMade();
    if (!m_sound) {
        m_sound = make<platform::media::Sound>();
        try {
            // A load that throws is traced and goes no further, so the channel and the listeners
            // below are still set up.
            m_sound->load(m_url);
        } catch (const platform::core::Error& error) {
            platform::core::traceLine("Constructor : " + error.toString());
        }
    } else {
        // A packaged sound is there already: it completes and opens on the next frame, in either order.
        managers::ValidateManager::registFrame(Function::of(this, &SoundLoader::loadCompleteStep));
        managers::ValidateManager::registFrame(Function::of(this, &SoundLoader::openStep));
    }
    // A stopped channel at 0 is the current channel until the first play.
    if (auto channel = m_sound->play(0, 0, m_transform)) {
        channel->stop();
        attach(channel);
    }
    listenToSound();
}

void SoundLoader::play()
{
    if (!m_isPlay) {
        seek(m_position);
    }
}

void SoundLoader::seek(double ms, bool loopRestart)
{
    if (m_finished || m_stopping) {
        return;
    }
    m_isPlay = true;
    // A new play-through must be able to start its own end fade.
    m_endFadeStarted = false;
    ensureProgressTimer();
    m_progressTimer->start();
    releaseChannel();
    // A pause fade still running would go on pulling the volume to 0 and, at its end, release the
    // channel started below.
    stopFade();
    // The seamless loop of looping music restarts at full volume; every other start fades in.
    bool fadeIn = m_volumeFade && !(m_repeat && ms == 0 && loopRestart && !m_endFade);
    // Set before play() so that a fade-in begins silent. With a volume of 0.5 the channel starts
    // at 0 and the fade raises it to 0.5.
    m_transform.volume = fadeIn ? 0 : m_volume;
    auto channel = m_sound->play(ms, 0, m_transform);
    if (!channel) {
        platform::core::trace("SoundLoader: no channel to play", m_sound->toString());
        // With the flag cleared, a later play() can try again; it does nothing while the flag is
        // set.
        m_isPlay = false;
        holdWhilePlaying(false);
        return;
    }
    attach(channel);
    holdWhilePlaying(true);
    if (fadeIn) {
        startFade(m_volume, true, FadeEnd::None);
    }
}

void SoundLoader::pause()
{
    if (m_finished || m_stopping) {
        return;
    }
    // Cleared before the fade starts, so that a channel ending under the fade is taken by
    // onChannelEnd() as paused and not as a finished play-through.
    m_isPlay = false;
    if (m_progressTimer) {
        m_progressTimer->stop();
    }
    if (m_channel) {
        // This position serves a play() during the fade; onFadeEnd() takes it again, as the
        // channel plays on meanwhile. Paused at 4000 ms with a fade of 1.5 seconds, the player
        // resumes at 4000 during the fade and at about 5500 after it. A second pause with no
        // channel left keeps the old position.
        m_position = m_channel->position();
    }
    if (m_volumeFade && m_channel) {
        startFade(0, false, FadeEnd::Pause);  // the running fade holds the player
    } else {
        releaseChannel();
    }
    holdWhilePlaying(false);
}

void SoundLoader::stop()
{
    if (m_finished || m_stopping) {
        return;
    }
    // A player stopped in the frame it was built never opens.
    managers::ValidateManager::remove(Function::of(this, &SoundLoader::openStep));
    managers::ValidateManager::remove(Function::of(this, &SoundLoader::loadCompleteStep));
    if (m_volumeFade && m_channel) {
        dropProgressTimer();
        startFade(0, false, FadeEnd::Stop);
        // Raised after startFade(), which refuses to start a fade once this flag is set. From here
        // finish() comes from the fade's end or the channel's end, whichever is first.
        m_stopping = true;
        holdWhilePlaying(false);
    } else {
        finish();
    }
}

void SoundLoader::setVolumeFade(bool enabled, double seconds, bool endFade)
{
    m_volumeFade = enabled;
    m_fadeSeconds = seconds;
    m_endFade = endFade;
    // The position is checked once per progress tick, and the added 300 ms equals that interval,
    // so a check that falls up to a tick late still leaves room for the whole fade. For 1.5
    // seconds the lead is 1800 ms: in a sound of 10000 ms the fade is due from 8200 on.
    m_endFadeLeadMs = seconds * 1000 + 300;
}

void SoundLoader::volume(double value)
{
    m_volume = value;
    fadeVolume(value);
}

// Moves what the channel hears and leaves m_volume alone, so the next fade-in still knows its
// target. Without a channel the value waits in the transform.
void SoundLoader::fadeVolume(double value)
{
    m_transform.volume = value;
    if (m_channel) {
        m_channel->soundTransform(m_transform);
    }
}

void SoundLoader::listenToSound()
{
    m_listeningForOpen = true;
    m_sound->addEventListener(platform::events::IOErrorEvent::IO_ERROR, Function::of(this, &SoundLoader::onIOError));
    m_sound->addEventListener(platform::events::ProgressEvent::PROGRESS,
                              Function::of(this, &SoundLoader::onLoadProgress));
    m_sound->addEventListener(Event::OPEN, Function::of(this, &SoundLoader::onOpen));
    m_sound->addEventListener(Event::COMPLETE, Function::of(this, &SoundLoader::onLoadComplete));
}

void SoundLoader::stopListeningForOpen()
{
    // Both openStep() and forgetSound() come here; the flag makes the second call do nothing.
    // After the open, IO errors are no longer traced.
    if (m_listeningForOpen && m_sound) {
        m_listeningForOpen = false;
        m_sound->removeEventListener(Event::OPEN, Function::of(this, &SoundLoader::onOpen));
        m_sound->removeEventListener(platform::events::IOErrorEvent::IO_ERROR,
                                     Function::of(this, &SoundLoader::onIOError));
    }
}

void SoundLoader::forgetSound()
{
    if (!m_sound) {
        return;
    }
    stopListeningForOpen();
    m_sound->removeEventListener(platform::events::ProgressEvent::PROGRESS,
                                 Function::of(this, &SoundLoader::onLoadProgress));
    m_sound->removeEventListener(Event::COMPLETE, Function::of(this, &SoundLoader::onLoadComplete));
    m_sound->close();
    m_sound.reset();
}

void SoundLoader::onLoadComplete()
{
    loadCompleteStep();
}

void SoundLoader::onOpen()
{
    openStep();
}

void SoundLoader::onIOError(const std::shared_ptr<Event>& event)
{
    platform::core::traceLine("IO Error : " + event->toString());
}

void SoundLoader::onLoadProgress()
{
    // A fraction, not a percentage: it is 1 when all bytes are loaded.
    m_percent = m_sound->bytesLoaded() / m_sound->bytesTotal();
    dispatchEvent(make<events::DataBaseEvent>(SoundEvent::LOAD_PROGRESS, m_percent));
}

void SoundLoader::openStep()
{
    if (m_finished || m_stopping) {
        return;
    }
    stopListeningForOpen();
    // A seek before the open has already made the timer. It is then left as it is, so one stopped
    // by a pause stays stopped.
    if (!m_progressTimer) {
        ensureProgressTimer();
        m_progressTimer->start();
    }
    if (m_autoPlay) {
        seek(0);
    }
}

void SoundLoader::loadCompleteStep()
{
    dispatchEvent(make<SoundEvent>(SoundEvent::LOAD_COMPLETE));
}

void SoundLoader::ensureProgressTimer()
{
    if (!m_progressTimer) {
        m_progressTimer = make<platform::loop::Timer>(ProgressIntervalMs);
        m_progressTimer->addEventListener(platform::events::TimerEvent::TIMER,
                                          Function::of(this, &SoundLoader::onProgressTick));
    }
}

void SoundLoader::dropProgressTimer()
{
    if (m_progressTimer) {
        m_progressTimer->stop();
        m_progressTimer->removeEventListener(platform::events::TimerEvent::TIMER,
                                             Function::of(this, &SoundLoader::onProgressTick));
        m_progressTimer.reset();
    }
}

void SoundLoader::attach(const std::shared_ptr<platform::media::SoundChannel>& channel)
{
    m_channel = channel;
    m_channel->addEventListener(Event::SOUND_COMPLETE, Function::of(this, &SoundLoader::onChannelEnd));
}

void SoundLoader::releaseChannel()
{
    if (m_channel) {
        // The member is emptied and the end listener removed before the channel stops, so nothing
        // the stop sets off can reach onChannelEnd() or find the old channel here.
        auto channel = std::move(m_channel);
        m_channel.reset();
        channel->removeEventListener(Event::SOUND_COMPLETE, Function::of(this, &SoundLoader::onChannelEnd));
        channel->stop();
    }
}

void SoundLoader::startFade(double to, bool easeIn, FadeEnd end)
{
    if (m_stopping) {
        return;  // the fade of stop() is the last one
    }
    stopFade();
    // Must follow stopFade(), which resets this to None.
    m_fadeEnd = end;
    using platform::tween::Tween;
    m_fade = Tween::to(self<SoundLoader>(), {platform::tween::prop(&SoundLoader::fadeVolume, &SoundLoader::fadeVolume, to)},
                       {.duration = m_fadeSeconds,
                        .ease = easeIn ? platform::tween::Ease::SineIn : platform::tween::Ease::SineOut,
                        .onStep = {},
                        .onComplete = Function::of(this, &SoundLoader::onFadeEnd)});
}

void SoundLoader::stopFade()
{
    // The members are cleared before the fade is stopped, so a completion reported during the stop
    // would find None and do nothing.
    auto fade = m_fade.lock();
    m_fade.reset();
    m_fadeEnd = FadeEnd::None;
    if (fade) {
        fade->stop();
    }
}

void SoundLoader::onFadeEnd()
{
    // Copied and cleared first, because the end of a play-through may loop and start a new fade,
    // whose state a later reset would wipe out.
    FadeEnd end = m_fadeEnd;
    m_fade.reset();
    m_fadeEnd = FadeEnd::None;
    switch (end) {
    case FadeEnd::Pause:
        if (m_channel) {
            m_position = m_channel->position();
        }
        releaseChannel();
        break;
    case FadeEnd::Stop:
        finish();
        break;
    case FadeEnd::EndOfPlay:
        endPlayThrough();
        break;
    case FadeEnd::None:
        break;
    }
}

void SoundLoader::onChannelEnd()
{
    if (m_stopping) {
        finish();  // the sound ended under the stop's fade: the stop is complete
        return;
    }
    if (!m_isPlay) {
        // Ended under the fade of a pause: never restart now. A looping player resumes from its start with the
        // usual fade-in; any other keeps where it ended.
        stopFade();
        if (m_channel) {
            m_position = m_repeat ? 0 : m_channel->position();
        }
        releaseChannel();
        return;
    }
    if (usesEndFade()) {
        return;  // the end fade ends the play-through
    }
    endPlayThrough();
}

void SoundLoader::endPlayThrough()
{
    auto ended = m_channel;
    // Cleared before the event goes out, or a listener's play() would be ignored as already
    // playing.
    m_isPlay = false;
    m_endFadeStarted = false;
    if (hasEventListener(SoundEvent::PLAY_COMPLETE)) {
        dispatchEvent(make<SoundEvent>(SoundEvent::PLAY_COMPLETE));
    }
    // A listener may have stopped the player or started it again: only the ended channel is released here.
    if (m_finished || m_channel != ended) {
        return;
    }
    if (m_channel) {
        // Without repetition, play() goes on from this end position; seek(0) starts the sound
        // over.
        m_position = m_channel->position();
    }
    releaseChannel();
    if (m_repeat) {
        seek(0, true);
    } else {
        holdWhilePlaying(false);
    }
}

void SoundLoader::onProgressTick()
{
    if (!m_progressTimer || !m_sound) {
        return;
    }
    double loaded = m_sound->bytesLoaded();
    double total = m_sound->bytesTotal();
    const std::string* type = &SoundEvent::TOTAL_TIME_SETTED;
    if (loaded == total) {
        m_time = wholeMs(std::floor(m_sound->length()));
    } else {
        type = &SoundEvent::TOTAL_TIME_ESTIMATE;
        double fraction = total > 0 ? loaded / total : 0;
        // While loading, the length known so far is scaled up by the loaded share: 50000 ms at a
        // quarter of the bytes gives 200000. A share of 0 gives 0 and avoids the division.
        m_time = fraction > 0 ? wholeMs(std::ceil(m_sound->length() / fraction)) : 0;
    }
    // The subtraction is done in double, so a sound shorter than the lead gives a negative limit
    // instead of wrapping: 1000 - 1800 is -800, and the fade is due at once.
    if (usesEndFade() && m_channel && !m_endFadeStarted && m_channel->position() >= m_time - m_endFadeLeadMs) {
        // Without this mark each later tick would start the fade again from the beginning.
        m_endFadeStarted = true;
        startFade(0, false, FadeEnd::EndOfPlay);
    }
    dispatchEvent(make<SoundEvent>(*type, m_time));
    // A listener of the event above may have stopped the player, so the channel is tested again.
    if (m_channel) {
        dispatchEvent(make<SoundEvent>(SoundEvent::CURRENT_TIME, m_channel->position()));
    }
    platform::loop::MainLoop::instance().requestRender();
}

void SoundLoader::finish()
{
    // Set first, so that play, seek, pause and stop calls arriving during the teardown return at
    // once.
    m_finished = true;
    m_stopping = false;
    dropProgressTimer();
    stopFade();
    releaseChannel();
    forgetSound();
    holdWhilePlaying(false);
}

void SoundLoader::holdWhilePlaying(bool value)
{
    auto& players = playingPlayers();
    auto found = std::find_if(players.begin(), players.end(), [this](const auto& p) { return p.get() == this; });
    if (value && found == players.end()) {
        players.push_back(self<SoundLoader>());
    } else if (!value && found != players.end()) {
        // Callers reach here through a call that holds the player, so letting go cannot end it mid-call.
        auto released = std::move(*found);
        // The moved reference is released after the erase, when the list is whole again.
        players.erase(found);
    }
}

namespace testing {

void releasePlayers()
{
    // Players are destroyed when this local goes, by which time the shared list is already empty.
    auto players = std::move(playingPlayers());
    playingPlayers().clear();
}

}  // namespace testing

}  // namespace runtime::media::sound
