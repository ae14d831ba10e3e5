// The main of every test executable. Each variable below is set unless the caller's environment already has it:
// where the sources, the build and the generated art are, and SDL's dummy drivers so no test needs a display or
// a sound card.
#include <gtest/gtest.h>

#include <cstdlib>

#ifndef QV_SOURCE_DIR
#define QV_SOURCE_DIR ""
#endif
#ifndef QV_BINARY_DIR
#define QV_BINARY_DIR ""
#endif
#ifndef QV_ART_DIR
#define QV_ART_DIR ""
#endif

int main(int argc, char** argv)
{
    setenv("QV_SOURCE_DIR", QV_SOURCE_DIR, 0);
    setenv("QV_BINARY_DIR", QV_BINARY_DIR, 0);
    setenv("QV_ART_DIR", QV_ART_DIR, 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

