#include "fuzz/FuzzTargets.h"

#include "platform/core/Error.h"
#include "platform/core/Trace.h"
#include "platform/loop/MainLoop.h"
#include "platform/media/NullAudioDevice.h"
#include "platform/media/PcmBuffer.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"

#include <cmath>

namespace fuzz {

using platform::core::make;
using platform::media::Sound;

// Bytes as a sound from the network meets them: handed over by the remote fetcher on a later turn, decoded,
// then played twice over (and once from its middle, panned) into the null device while the loop's clock runs
// 40 frames, about 1.3 s of output. Faults of the bytes end in "ioError"; positions stay inside the sound.
void sound(std::string_view input)
{
    platform::core::testing::TraceCapture quiet;
    platform::loop::testing::resetMainLoop();
    platform::media::testing::resetSoundMixer();
    Sound::remoteFetcher([bytes = std::vector<std::uint8_t>(input.begin(), input.end())](
                             const std::string&, platform::media::RemoteFetch fetch) -> std::function<void()> {
        const auto task = platform::loop::MainLoop::instance().post([bytes, fetch] {
            fetch.progress(static_cast<double>(bytes.size()), static_cast<double>(bytes.size()));
            fetch.complete(bytes);
        });
        return [task] { platform::loop::MainLoop::instance().cancel(task); };
    });
    auto sound = make<Sound>();
    sound->load("http://sounds.quillvane.kr/fuzz.ogg");
    auto first = sound->play(0, 2);
    auto& loop = platform::loop::MainLoop::instance();
    loop.stepFrames(1);
    std::shared_ptr<platform::media::SoundChannel> second;
    if (sound->pcm()) {
        second = sound->play(sound->length() / 2, 1, platform::media::SoundTransform{.volume = 0.5, .pan = -0.75});
    }
    for (int frame = 0; frame < 40; ++frame) {
        loop.stepFrames(1);
        for (const auto& channel : {first, second}) {
            if (channel) {
                const double position = channel->position();
                check(std::isfinite(position) && position >= 0 && position <= sound->length() + 1,
                      "a channel's position stays inside its sound");
            }
        }
    }
    platform::media::SoundMixer::stopAll();
    Sound::remoteFetcher(nullptr);
    platform::loop::testing::resetMainLoop();
    platform::media::testing::resetSoundMixer();
}

}  // namespace fuzz
