#pragma once

#include "platform/loop/MainLoop.h"
#include "platform/media/AudioDevice.h"

#include <cstdint>
#include <vector>

namespace platform::media {

// Plays into nothing, at the pace of the loop's clock: on the virtual clock positions and ends are exact.
// It renders the frames that the clock says have passed whenever a position is read, and wakes itself with a
// loop task at the exact time the first voice ends, so ends arrive on time even when no frame is stepped.
class NullAudioDevice final : public AudioDevice {
public:
    static constexpr int DefaultRateHz = 44100;

    explicit NullAudioDevice(int sampleRateHz = DefaultRateHz);
    ~NullAudioDevice() override;

    void update() override;
    void voicesChanged() override;

    // Keeps every rendered frame (interleaved stereo) so tests can look at the output.
    void captureOutput(bool value) { m_capturing = value; }
    // Renders up to the present first.
    const std::vector<float>& capturedOutput();
    void clearCapturedOutput() { m_captured.clear(); }

private:
    void render(std::int64_t frames);
    void armWakeUp();
    void onWakeUp();
    double timeOfFrame(std::int64_t frame) const;

    double m_originMs = 0;
    std::int64_t m_renderedFrames = 0;
    loop::TaskId m_wakeUp = 0;
    bool m_capturing = false;
    std::vector<float> m_captured;
    std::vector<float> m_scratch;
};

}  // namespace platform::media
