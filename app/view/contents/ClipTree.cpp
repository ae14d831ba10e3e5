/*
 * Starts or stops whole trees of nested clips by recursion, passing the same optional frame down
 * to all levels.
 */
#include "app/view/contents/ClipTree.h"

#include "platform/display/MovieClip.h"

#include <memory>

namespace app::view::contents {

using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;

void allPlayInClip(DisplayObjectContainer& root, std::optional<int> frame)
{
    const int count = root.numChildren();
    // The saved count keeps children added during the walk out of it, and the live count keeps the
    // index valid if the list shrinks.
    for (int i = 0; i < count && i < root.numChildren(); ++i) {
        auto child = std::dynamic_pointer_cast<DisplayObjectContainer>(root.getChildAt(i));
        if (child) {
            allPlayInClip(*child, frame);
        }
    }
    if (auto* clip = dynamic_cast<MovieClip*>(&root)) {
        if (frame) {
            clip->gotoAndPlay(*frame);
        } else {
            clip->play();
        }
    }
}

void allStopInClip(DisplayObjectContainer& root, std::optional<int> frame)
{
    const int count = root.numChildren();
    for (int i = 0; i < count && i < root.numChildren(); ++i) {
        // Held while its script of the destination frame may change the child list.
        auto child = std::dynamic_pointer_cast<DisplayObjectContainer>(root.getChildAt(i));
        if (!child) {
            continue;
        }
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(child)) {
            if (frame) {
                clip->gotoAndStop(*frame);
            } else {
                clip->stop();
            }
        }
        // Comes after the jump, so the walk goes through the children the clip has on its
        // destination frame.
        allStopInClip(*child, frame);
    }
}

}  // namespace app::view::contents
