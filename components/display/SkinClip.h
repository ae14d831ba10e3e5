#pragma once

#include "platform/core/Value.h"
#include "platform/display/FrameLabel.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Rectangle.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace components::display {

// A clip without a timeline of its own whose frames are display objects kept by label: the skin of a
// skinnable component, one frame per state. Showing a frame puts that frame's object in as the only child,
// sized to the clip. It never plays.
class SkinClip : public platform::display::MovieClip {
public:
    SkinClip() = default;

    // Stores the object under the label (a plain shape is wrapped in a new container first) with the given
    // grid (applyGrid); a new label is appended to the frame list. The first frame set is shown at once.
    void setFrame(const std::string& label, std::shared_ptr<platform::display::DisplayObject> object,
                  const std::optional<platform::display::Rectangle>& grid = std::nullopt);

    // A whole number selects the n-th label, text the label itself; the scene is ignored. A label the clip does
    // not hold raises an ArgumentError, as does a frame number outside the frame list.
    void stopAtFrame(const platform::core::Value& frame, const platform::core::Value& scene = nullptr);
    void playFromFrame(const platform::core::Value& frame, const platform::core::Value& scene = nullptr);

    void gotoAndStop(int frame) override { stopAtFrame(platform::core::Value(frame)); }
    void gotoAndStop(const std::string& label) override { stopAtFrame(platform::core::Value(label)); }
    void gotoAndPlay(int frame) override { playFromFrame(platform::core::Value(frame)); }
    void gotoAndPlay(const std::string& label) override { playFromFrame(platform::core::Value(label)); }
    using MovieClip::gotoAndPlay;
    using MovieClip::gotoAndStop;
    void play() override {}
    void stop() override {}
    void nextFrame() override {}
    void prevFrame() override {}

    // The shown label (empty before the first) and the frame list in the order labels were first set.
    const std::string& currentLabel() const { return m_currentLabel; }
    std::vector<platform::display::FrameLabel> currentLabels() const { return m_labelList; }

    using MovieClip::height;
    using MovieClip::width;
    double width() const override { return m_width; }
    void width(double value) override;
    double height() const override { return m_height; }
    void height(double value) override;
    void setSize(double width, double height);
    // The clip keeps its grid for itself: the frames are sized, not sliced, by the clip.
    const std::optional<platform::display::Rectangle>& scale9Grid() const override { return m_scale9Grid; }
    void scale9Grid(const std::optional<platform::display::Rectangle>& value) override;

    // A plain vector shape in a new container that takes its place (a shape has no grid of its own); any other
    // object as it is.
    static std::shared_ptr<platform::display::DisplayObject>
    holdShape(std::shared_ptr<platform::display::DisplayObject> object);
    // Gives a skin its grid, none included: a nine-slice bitmap rebuilds its pixels, a sprite or clip slices its
    // vector content. Anything else has no grid.
    static void applyGrid(const std::shared_ptr<platform::display::DisplayObject>& object,
                          const std::optional<platform::display::Rectangle>& grid);

private:
    void sizeShown();

    std::map<std::string, std::shared_ptr<platform::display::DisplayObject>> m_frames;
    std::vector<platform::display::FrameLabel> m_labelList;
    std::string m_currentLabel;
    std::shared_ptr<platform::display::DisplayObject> m_shown;
    double m_width = 10;
    double m_height = 10;
    std::optional<platform::display::Rectangle> m_scale9Grid;
};

}  // namespace components::display
