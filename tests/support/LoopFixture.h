#pragma once

#include "platform/core/Trace.h"
#include "platform/loop/MainLoop.h"

#include <gtest/gtest.h>

namespace support {

// A fresh main loop on a virtual clock for every test; debug lines are captured, not printed.
class LoopTest : public ::testing::Test {
protected:
    LoopTest() { platform::loop::testing::resetMainLoop(); }
    ~LoopTest() override { platform::loop::testing::resetMainLoop(); }

    platform::loop::MainLoop& loop() { return platform::loop::MainLoop::instance(); }
    void stepFrames(int frames = 1) { loop().stepFrames(frames); }
    void advance(double ms) { loop().advance(ms); }

    platform::core::testing::TraceCapture trace;
};

}  // namespace support
