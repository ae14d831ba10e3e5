#pragma once

#include <SDL.h>

#include <cstdlib>

namespace support {

// A window host under test opens its window on SDL's dummy video driver and plays into the dummy audio driver: no
// display and no sound card are needed, and the window still has a size, takes resizes with their window events
// and is drawn by SDL's software renderer. (SDL's offscreen driver would do as well, but its start loads graphics
// libraries and leaves allocations behind that the leak checker of the sanitized build reports.) Call before the
// host opens.
inline void useWindowWithoutDisplay()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A left click at a point of the window, queued as SDL reports the mouse; the host's next step takes it.
inline void queueClick(double x, double y)
{
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<Sint32>(x);
        event.button.y = static_cast<Sint32>(y);
        SDL_PushEvent(&event);
    }
}

}  // namespace support
