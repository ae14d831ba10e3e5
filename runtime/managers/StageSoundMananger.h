#pragma once

#include "runtime/interfaces/IPausable.h"

#include "platform/core/Object.h"
#include "platform/media/SoundTransform.h"

#include <memory>

namespace runtime::managers {

namespace testing {
// Drops the instance; the next use makes a new one, unmuted at volume 1.
void resetStageSoundMananger();
}  // namespace testing

// The global mute (named so, letter for letter): the first item of the pause registry, which silences all sound
// through the global mixer's volume while the application is in the background. Lives as long as the application.
class StageSoundMananger final : public platform::core::Object, public interfaces::IPausable {
    struct Enforcer;

public:
    explicit StageSoundMananger(Enforcer);

    static const std::shared_ptr<StageSoundMananger>& instance();

    // Muted: the mixer volume becomes 0.
    void pause() override;
    // Unmuted: the mixer volume becomes the stored volume.
    void play() override;
    void resume() override;

    // 0 while muted, else the stored volume.
    double volumeSound() const;
    // The stored value again unmutes; another value is stored and applied at once unless muted.
    void volumeSound(double value);

    static void mute();
    static void unmute();
    static double volume();
    static void volume(double value);

private:
    void apply(double mixerVolume);

    bool m_muted = false;
    double m_volume = 1;
    platform::media::SoundTransform m_transform{0, 0};
};

}  // namespace runtime::managers
