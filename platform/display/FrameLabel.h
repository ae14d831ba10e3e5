#pragma once

#include <ostream>
#include <string>

namespace platform::display {

// A named frame of a clip's timeline; a plain value.
struct FrameLabel {
    std::string name;
    int frame = 1;

    bool operator==(const FrameLabel&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const FrameLabel& label)
{
    return out << "FrameLabel(" << label.name << " @ " << label.frame << ")";
}

}  // namespace platform::display
