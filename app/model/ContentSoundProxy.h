#pragma once

#include "platform/mvc/Proxy.h"

#include <memory>
#include <vector>

namespace platform::media {
class Sound;
}
namespace runtime::media::sound {
class SoundLoader;
}

namespace app::model {

// The content screen's music: one of three tracks, looping, changed for another at random on every play() with a
// cross-fade. The hub holds it for the app's lifetime.
class ContentSoundProxy final : public platform::mvc::Proxy {
public:
    static inline const std::string NAME = "ContentSoundProxy";

    // The name is ignored: the proxy always registers as "ContentSoundProxy".
    explicit ContentSoundProxy(const std::string& proxyName = {}, platform::core::Value data = nullptr);

    // Ends the current track (a fade-out) and starts another one, never the same twice in a row.
    void play();
    // Ends the current track, if one plays.
    void pause();

    // The index of the current track: 0 "bgm0", 1 "bgm2", 2 "bgm3".
    int index() const { return m_index; }

private:
    void endCurrent();

    std::vector<std::shared_ptr<platform::media::Sound>> m_sounds;
    int m_index = 0;
    std::shared_ptr<runtime::media::sound::SoundLoader> m_sound;
};

}  // namespace app::model
