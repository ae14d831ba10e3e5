#pragma once

#include "platform/display/FrameLabel.h"
#include "platform/display/Matrix.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {

class DisplayObject;

// Where a placed instance stands on a keyframe: either the six properties or a whole matrix.
struct TimelineKeyframe {
    int frame = 1;
    bool usesMatrix = false;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees
    Matrix matrix;
    double alpha = 1;
    bool tween = true;  // interpolate towards the next keyframe; false holds until it

    bool operator==(const TimelineKeyframe&) const = default;
};

// What a span builds, as the builder that made the timeline understands it (the movie library's symbols).
class TimelineSymbol {
public:
    virtual ~TimelineSymbol() = default;
};

// One placed instance over a range of frames. While the shown frame stays inside the span, the child is the same
// object.
struct TimelineSpan {
    int depth = 0;  // the layer; higher depths are drawn above lower ones
    std::string instanceName;
    int firstFrame = 1;
    int lastFrame = 1;
    std::vector<TimelineKeyframe> keyframes;  // at least one, in frame order
    // Position from a polyline (flat x, y list): point from + (frame - firstFrame) * step, added to x and y.
    std::shared_ptr<const std::vector<double>> followPath;
    double followFrom = 0;
    double followStep = 1;
    std::string masks;  // instance name of the span this one masks while both are shown
    // What to build: a linkage name, or an inline symbol when `symbol` is set.
    std::string symbolName;
    std::shared_ptr<const TimelineSymbol> symbol;

    bool covers(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
    // Whether the placement changes from frame to frame inside the span.
    bool isAnimated() const { return keyframes.size() > 1 || followPath != nullptr; }
};

enum class FrameActionKind { Stop, Play, GotoAndPlay, GotoAndStop, Event };

// A declarative frame action of the art: hold, play on, go to a frame or label, raise a plain event.
struct FrameAction {
    FrameActionKind kind = FrameActionKind::Stop;
    int toFrame = 0;          // for gotos, when no label is given
    std::string toLabel;      // for gotos by label
    std::string eventType;    // for Event
    std::vector<std::string> target;  // child names from the clip down to the clip that acts; empty: the clip
};

// The immutable timeline of a clip symbol, shared by every clip built from it.
struct Timeline {
    std::string symbolName;  // for messages
    int totalFrames = 1;
    std::vector<TimelineSpan> spans;  // in depth order
    std::vector<FrameLabel> labels;   // in frame order
    std::map<int, std::vector<FrameAction>> actions;  // by frame

    // The transform and alpha of a span's instance on a frame inside the span.
    struct Placement {
        Matrix matrix;
        double alpha = 1;
        bool operator==(const Placement&) const = default;
    };
    static Placement placementAt(const TimelineSpan& span, int frame);
    // The matrix of scale, then rotation (degrees), then translation.
    static Matrix composeMatrix(double x, double y, double scaleX, double scaleY, double rotationDegrees);
};

// Builds the instances of a timeline's spans. A clip holds its builder strongly (the movie library), so the
// symbols it may still need stay loaded while the clip lives.
class TimelineBuilder {
public:
    virtual ~TimelineBuilder() = default;
    // A fresh, fully built instance for the span (its own frame 1 already run), or null when none can be built.
    virtual std::shared_ptr<DisplayObject> buildInstance(const TimelineSpan& span) = 0;
};

}  // namespace platform::display
