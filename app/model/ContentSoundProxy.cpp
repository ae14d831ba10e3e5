#include "app/model/ContentSoundProxy.h"

#include "app/VerbalooApp.h"
#include "app/assets/Asset.h"
#include "platform/media/Sound.h"
#include "runtime/media/sound/SoundLoader.h"
#include "runtime/utils/MathSupporter.h"

namespace app::model {

ContentSoundProxy::ContentSoundProxy(const std::string& /*proxyName*/, platform::core::Value data)
    : Proxy(NAME, std::move(data))
{
    auto& asset = assets::Asset::it();
    m_sounds = {asset.get("bgm0"), asset.get("bgm2"), asset.get("bgm3")};
    // Drawn although nothing plays yet, so the first track played is never this one.
    m_index = runtime::utils::MathSupporter::getRandomIndex(3);
}

void ContentSoundProxy::play()
{
    endCurrent();
    int next = m_index;
    while (next == m_index) {
        next = runtime::utils::MathSupporter::getRandomIndex(3);
    }
    m_index = next;
    m_sound = platform::core::make<runtime::media::sound::SoundLoader>(m_sounds[static_cast<std::size_t>(m_index)],
                                                                       VerbalooApp::BGM_VOLUME, true);
    m_sound->repeat(true);
    m_sound->setVolumeFade();
}

void ContentSoundProxy::pause()
{
    endCurrent();
}

void ContentSoundProxy::endCurrent()
{
    if (m_sound) {
        // The player fades out on its own and lets go of itself when it has.
        m_sound->stop();
        m_sound.reset();
    }
}

}  // namespace app::model
