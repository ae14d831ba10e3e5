#pragma once

#include <optional>
#include <string>
#include <vector>

namespace art::model {

// The frame plans that the app's frame scripts (attached by class name) expect of the word-scene clips, read from
// the app's one clip table (app/assets/ClipTable.h). The art must give each class exactly these frames and named
// children; the app's code supplies the scripts.

struct GuideClass {
    std::string name;
    int content = 0;
    bool holdsOnFirst = false;
    bool closed = false;                 // frame 1 sets the closed-stroke flag
    std::optional<std::string> startsOn101;  // dotted child path started from frame 1 on frame 101
    int lastFrame = 0;
    bool hasFront = false;
};

enum class EndingFamily { MidPoint, NoMidPoint, Pause, Inner };

struct EndingClass {
    std::string name;
    int content = 0;
    EndingFamily family = EndingFamily::MidPoint;
    bool holdsOnFirst = true;
    std::vector<std::string> startsOnFirst;   // children started from frame 2 on frame 1
    std::vector<std::string> startsOnSecond;  // dotted child paths started from frame 2 on frame 2, in order
    int midPoint = 0;                         // 0: no mid-point event
    int lastFrame = 0;                        // the frame that holds (and raises "complete" outside Inner)
    bool backToFirst = false;                 // Inner only: plays past its last frame and holds on frame 1
    std::vector<std::string> heldOnFirst;     // children held on frame 1
};

const std::vector<GuideClass>& guideClasses();
const std::vector<EndingClass>& endingClasses();  // mid-point, no mid-point, pause and inner classes

// The wedge mask of closed strokes and its circle child.
inline const std::string WedgeMaskClass = "GuideMotionMask_748";
inline const std::string WedgeCircleClass = "Circle_749";
constexpr double WedgeBox = 330;

// Every scripted class name: the guides, the wedge mask and its circle, and the endings.
std::vector<std::string> scriptedClassNames();

const EndingClass* findEnding(const std::string& name);
const GuideClass* findGuide(const std::string& name);

}  // namespace art::model
