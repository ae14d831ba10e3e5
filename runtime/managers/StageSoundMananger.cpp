/*
 * Silences and restores all sound by pushing a volume to the global mixer, through one instance
 * made on first use. Muting sends 0 and leaves the stored volume alone, so unmuting can send it
 * again. The static calls forward to that instance.
 */
#include "runtime/managers/StageSoundMananger.h"

#include "platform/media/SoundMixer.h"

namespace runtime::managers {

struct StageSoundMananger::Enforcer {};

namespace {

std::shared_ptr<StageSoundMananger>& instanceSlot()
{
    static std::shared_ptr<StageSoundMananger> instance;
    return instance;
}

}  // namespace

StageSoundMananger::StageSoundMananger(Enforcer) {}

const std::shared_ptr<StageSoundMananger>& StageSoundMananger::instance()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = platform::core::make<StageSoundMananger>(Enforcer{});
    }
    return instance;
}

void StageSoundMananger::pause()
{
    m_muted = true;
    apply(0);
}

void StageSoundMananger::play()
{
    m_muted = false;
    apply(m_volume);
}

void StageSoundMananger::resume()
{
    play();
}

double StageSoundMananger::volumeSound() const
{
    return m_muted ? 0 : m_volume;
}

void StageSoundMananger::volumeSound(double value)
{
    // With 0.5 stored and the sound muted, setting 0.5 unmutes, while setting 0.8 just replaces
    // the stored value: the mixer stays at 0 until play().
    if (value == m_volume) {
        if (m_muted) {
            play();
        }
        return;
    }
    m_volume = value;
    if (!m_muted) {
        play();
    }
}

void StageSoundMananger::mute()
{
    instance()->pause();
}

void StageSoundMananger::unmute()
{
    instance()->play();
}

double StageSoundMananger::volume()
{
    return instance()->volumeSound();
}

void StageSoundMananger::volume(double value)
{
    instance()->volumeSound(value);
}

void StageSoundMananger::apply(double mixerVolume)
{
    // One transform object, handed to the global mixer on every change.
    m_transform.volume = mixerVolume;
    platform::media::SoundMixer::soundTransform(m_transform);
}

namespace testing {

void resetStageSoundMananger()
{
    // References returned by instance() refer to this slot and read as null from here on; a copied
    // pointer still holds the old object.
    instanceSlot().reset();
}

}  // namespace testing

}  // namespace runtime::managers
