#pragma once

#include <optional>

namespace platform::display {
class DisplayObjectContainer;
}

namespace app::view::contents {

// Depth first, in child order, each container's children before the container itself: every clip of the tree,
// the root included (last), shows `frame` and plays, or plays on where it stands without a frame. Containers
// that are not clips are only walked through. Each child count is read before its children are visited.
void allPlayInClip(platform::display::DisplayObjectContainer& root, std::optional<int> frame = std::nullopt);

// Depth first, in child order, each clip before its own children: every clip below the root (not the root)
// shows `frame` and stops, or stops where it stands without a frame.
void allStopInClip(platform::display::DisplayObjectContainer& root, std::optional<int> frame = std::nullopt);

}  // namespace app::view::contents
