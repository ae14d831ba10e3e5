/*
 * Keeps one display object per label and shows one of them at a time. setFrame prepares and stores
 * an object, stopAtFrame swaps it in, and sizeShown gives it the clip's size, as does each later
 * size change. m_labelList supplies the order for frame numbers and m_frames the objects; the two
 * must hold the same labels.
 */
#include "components/display/SkinClip.h"

#include "platform/core/Error.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "runtime/display/ScaleBitmap.h"

namespace components::display {

using platform::core::Value;
using platform::display::DisplayObject;

void SkinClip::setFrame(const std::string& label, std::shared_ptr<DisplayObject> object,
                        const std::optional<platform::display::Rectangle>& grid)
{
    if (!object) {
        throw platform::core::ArgumentError("SkinClip.setFrame: frame " + label + " needs a display object");
    }
    // Wrapping comes first, because applyGrid has no case for a bare shape and the grid has to
    // land on the new container.
    object = holdShape(std::move(object));
    applyGrid(object, grid);
    bool known = m_frames.count(label) != 0;
    if (!known) {
        // Frame numbers start at 1. A label set again keeps its number and only its object is
        // replaced.
        m_labelList.push_back({label, static_cast<int>(m_labelList.size()) + 1});
    }
    m_frames[label] = object;
    // While there is a single label, setting it again shows the new object at once. With two or
    // more, a replacement for the shown label appears only at the next stopAtFrame.
    if (m_labelList.size() == 1) {
        stopAtFrame(Value(1));
    }
}

std::shared_ptr<DisplayObject> SkinClip::holdShape(std::shared_ptr<DisplayObject> object)
{
    if (!std::dynamic_pointer_cast<platform::display::Shape>(object)) {
        return object;
    }
    auto holder = platform::core::make<platform::display::Sprite>();
    holder->addChild(object);
    return holder;
}

void SkinClip::applyGrid(const std::shared_ptr<DisplayObject>& object,
                         const std::optional<platform::display::Rectangle>& grid)
{
    if (auto bitmap = std::dynamic_pointer_cast<runtime::display::ScaleBitmap>(object)) {
        bitmap->scale9Grid(grid);
    } else if (auto container = std::dynamic_pointer_cast<platform::display::Sprite>(object)) {
        container->scale9Grid(grid);
    }
}

void SkinClip::stopAtFrame(const Value& frame, const Value&)
{
    std::string label;
    if (frame.isNumber()) {
        int number = frame.toInt();
        // An empty clip refuses every number, since the upper bound is then 0.
        if (number < 1 || static_cast<std::size_t>(number) > m_labelList.size()) {
            throw platform::core::ArgumentError("SkinClip frame " + frame.toText() + " is outside the frames 1 to " +
                                                std::to_string(m_labelList.size()));
        }
        label = m_labelList[static_cast<std::size_t>(number - 1)].name;
    } else {
        label = frame.toText();
    }
    // Looked up before anything is removed, so an unknown label leaves the present frame on show.
    auto found = m_frames.find(label);
    if (found == m_frames.end()) {
        throw platform::core::ArgumentError("프레임 레이블 " + label + "이(가) 장면 " + label + "에 없습니다.");
    }
    // The object may have been given another parent in the meantime, and then it is no longer this
    // clip's to remove.
    if (m_shown && m_shown->parent().get() == this) {
        removeChild(m_shown);
    }
    m_currentLabel = label;
    m_shown = found->second;
    addChildAt(m_shown, 0);
    // A frame that was hidden during a size change still has its old size, so it is sized on each
    // showing.
    sizeShown();
}

void SkinClip::playFromFrame(const Value& frame, const Value& scene)
{
    // There is no playback, so this stops at the frame like stopAtFrame.
    stopAtFrame(frame, scene);
}

void SkinClip::sizeShown()
{
    if (m_shown) {
        m_shown->width(m_width);
        m_shown->height(m_height);
    }
}

void SkinClip::width(double value)
{
    m_width = value;
    sizeShown();
}

void SkinClip::height(double value)
{
    m_height = value;
    sizeShown();
}

void SkinClip::setSize(double width, double height)
{
    m_width = width;
    m_height = height;
    sizeShown();
}

void SkinClip::scale9Grid(const std::optional<platform::display::Rectangle>& value)
{
    // Only stored: the shown object keeps the grid that setFrame gave it.
    m_scale9Grid = value;
    sizeShown();
}

}  // namespace components::display
