/*
 * Stands in for a sound card by rendering as many frames as the loop's clock says have passed
 * since m_originMs. One loop task, held in m_wakeUp, is set for the first end; it catches up,
 * delivers the ends and arms itself for the next.
 */
#include "platform/media/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace platform::media {

NullAudioDevice::NullAudioDevice(int sampleRateHz)
    : AudioDevice(sampleRateHz), m_originMs(loop::MainLoop::instance().nowMs())
{
}

NullAudioDevice::~NullAudioDevice()
{
    if (m_wakeUp != 0) {
        loop::MainLoop::instance().cancel(m_wakeUp);
    }
}

void NullAudioDevice::update()
{
    double now = loop::MainLoop::instance().nowMs();
    // Rounding can leave the count half a frame ahead of the clock, so one frame of slack is
    // allowed.
    if (now + 1000.0 / sampleRateHz() < timeOfFrame(m_renderedFrames)) {
        // A new clock was installed (tests reset the loop): count from here.
        m_originMs = now;
        m_renderedFrames = 0;
        return;
    }
    // At 44100 Hz, 10 ms after the origin gives frame 441.
    auto target = static_cast<std::int64_t>(std::llround((now - m_originMs) * sampleRateHz() / 1000.0));
    if (target > m_renderedFrames) {
        render(target - m_renderedFrames);
    }
}

const std::vector<float>& NullAudioDevice::capturedOutput()
{
    update();
    return m_captured;
}

void NullAudioDevice::voicesChanged()
{
    armWakeUp();
}

void NullAudioDevice::render(std::int64_t frames)
{
    constexpr std::int64_t Block = 4096;
    m_scratch.resize(2 * Block);
    while (frames > 0) {
        auto count = static_cast<int>(std::min(frames, Block));
        auto until = mixer().framesUntilFirstEnd();
        if (!until && !m_capturing) {
            // Nothing plays and nobody listens: skip the silence.
            m_renderedFrames += frames;
            return;
        }
        mixer().render(m_scratch.data(), count);
        if (m_capturing) {
            m_captured.insert(m_captured.end(), m_scratch.begin(), m_scratch.begin() + 2 * count);
        }
        m_renderedFrames += count;
        frames -= count;
    }
}

void NullAudioDevice::armWakeUp()
{
    auto& loop = loop::MainLoop::instance();
    if (m_wakeUp != 0) {
        loop.cancel(m_wakeUp);
        m_wakeUp = 0;
    }
    // Catching up first makes the frames until the end count from the present.
    update();
    auto until = mixer().framesUntilFirstEnd();
    if (!until) {
        return;
    }
    double delay = std::max(0.0, timeOfFrame(m_renderedFrames + *until) - loop.nowMs());
    // A weak reference, so a pending wake-up does not keep the device alive.
    auto weak = weakOf(this);
    m_wakeUp = loop.schedule(delay, [weak] {
        if (auto device = weak.lock()) {
            device->onWakeUp();
        }
    });
}

void NullAudioDevice::onWakeUp()
{
    m_wakeUp = 0;
    update();
    deliverEnded();
    // Replaces any wake-up that the ended handler armed through voicesChanged().
    armWakeUp();
}

double NullAudioDevice::timeOfFrame(std::int64_t frame) const
{
    return m_originMs + static_cast<double>(frame) * 1000.0 / sampleRateHz();
}

}  // namespace platform::media
