#pragma once

#include "platform/core/Function.h"
#include "platform/core/Value.h"
#include "platform/display/FrameLabel.h"
#include "platform/display/Sprite.h"
#include "platform/display/Timeline.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {

// A sprite with a timeline of frames (numbered from 1). Its timeline places children over spans of frames and
// may carry declarative actions; C++ frame scripts are added per instance with addFrameScript.
// A clip is built by its builder in three steps: make (frame 1's children are placed), attach behaviours (frame
// scripts), finishBuilding (frame 1's actions and script run, the clip plays). A playing clip on the stage moves
// one frame per tick. A clip holds its timeline and its builder; its children are owned as any container's.
class MovieClip : public Sprite {
public:
    // What a clip is built from. Subclasses registered for a linkage name take it in their constructor and hand
    // it to MovieClip's.
    struct Init {
        std::shared_ptr<const Timeline> timeline;
        std::shared_ptr<TimelineBuilder> builder;
    };
    using FrameScript = std::function<void(MovieClip&)>;

    // Frames entered inside frame actions and scripts (gotos, and frame 1 of clips built meanwhile) nest at most
    // this deep, counted across every clip. A goto past it ends the whole chain: the rest of every frame action
    // and script of the chain is skipped, each clip of the chain stops where it is, and one error line is logged
    // where the chain began.
    static constexpr int MaxGotoDepth = 64;
    // Frames one chain may enter in all, however shallow: two gotos on each of a few dozen frames would otherwise
    // enter 2^n frames. Past it the chain ends as past MaxGotoDepth.
    static constexpr int MaxGotosPerChain = 10000;

    // A clip of one empty frame, as code makes it.
    MovieClip();
    explicit MovieClip(const Init& init);
    ~MovieClip() override;

    // Makes a clip of class T from `init`, attaches the behaviour and finishes building it.
    template <class T = MovieClip, class... Args>
    [[nodiscard]] static std::shared_ptr<T> build(const Init& init, const FrameScript& behaviour = {}, Args&&... args)
    {
        auto clip = core::make<T>(init, std::forward<Args>(args)...);
        if (behaviour) {
            behaviour(*clip);
        }
        clip->finishBuilding();
        return clip;
    }

    int currentFrame() const { return m_currentFrame; }
    int totalFrames() const;
    int framesLoaded() const { return totalFrames(); }
    // The label of the current frame, or of the nearest labelled frame before it; empty when there is none.
    std::string currentLabel() const;
    // The label on the current frame only; empty when it has none.
    std::string currentFrameLabel() const;
    std::vector<FrameLabel> currentLabels() const;
    bool isPlaying() const { return m_playing; }

    virtual void play();
    virtual void stop();
    // Frame numbers outside 1..totalFrames are clamped. Going to the frame already shown runs no script.
    virtual void gotoAndPlay(int frame);
    // A label that the timeline does not have throws ArgumentError.
    virtual void gotoAndPlay(const std::string& label);
    void gotoAndPlay(const char* label) { gotoAndPlay(std::string(label)); }
    virtual void gotoAndStop(int frame);
    virtual void gotoAndStop(const std::string& label);
    void gotoAndStop(const char* label) { gotoAndStop(std::string(label)); }
    // Goes one frame on (or back) and stops; at the last (first) frame it only stops.
    virtual void nextFrame();
    virtual void prevFrame();

    // The script of a frame (frameIndex0 counts from 0), run after the frame's declarative actions each time the
    // clip enters the frame. Replaces an earlier script of that frame; an empty one removes it. Adding a script
    // to the frame already shown does not run it.
    void addFrameScript(int frameIndex0, const core::Function& script);
    void addFrameScript(int frameIndex0, FrameScript script);

    // Dispatches a plain event of that type to this clip's own listeners, at once and without bubbling: how
    // frame scripts raise "complete" and the like.
    void raiseEvent(const std::string& type);

    // Dynamic properties that frame scripts set (flags such as `exception`); a missing one reads as undefined.
    core::Value property(const std::string& name) const;
    void property(const std::string& name, core::Value value);
    bool hasProperty(const std::string& name) const { return m_properties.count(name) != 0; }

    // Runs frame 1's actions and script as the last step of building. Builders call it once, after attaching
    // behaviours; later calls do nothing.
    void finishBuilding();

    const std::shared_ptr<const Timeline>& timeline() const { return m_timeline; }

    void onMade() override;

protected:
    void advanceTimeline() override;

private:
    // The child a span placed, while the shown frame is inside the span.
    struct Slot {
        std::weak_ptr<DisplayObject> object;
        bool released = false;  // code took the child away: leave the span alone until it ends
        bool hasApplied = false;
        Timeline::Placement applied;
    };

    int resolveLabel(const std::string& label) const;
    void goTo(int frame, bool play);
    void enterFrame(int frame);
    void applyFrame(int frame);
    struct Entering {
        std::size_t spanIndex;
        std::shared_ptr<DisplayObject> child;
    };
    void placeChildren(const std::vector<Entering>& entering);
    void applyPlacement(std::size_t spanIndex, int frame);
    void applyMasks();
    void runFrameScript(int frame);
    void runAction(const FrameAction& action);
    std::shared_ptr<MovieClip> resolveTarget(const std::vector<std::string>& path);

    std::shared_ptr<const Timeline> m_timeline;
    std::shared_ptr<TimelineBuilder> m_builder;  // builds entering children; keeps their symbols loaded
    std::vector<Slot> m_slots;                   // one per span of the timeline
    std::map<int, FrameScript> m_scripts;        // by frame number
    core::ValueRecord m_properties;
    int m_currentFrame = 1;
    bool m_playing = true;
    bool m_built = false;
    bool m_hasMasks = false;  // some span of the timeline masks another
    std::uint64_t m_builtInTick = 0;  // a clip does not advance in the tick that built it
    bool m_applying = false;  // placements in progress: a goto from a notice listener waits for them
    int m_pendingFrame = 0;
};

}  // namespace platform::display
