/*
 * Draws the tab button, the home button and the two bottom bars, and adds them to the Library as
 * named symbols. The face functions return plain shapes; buttonClip, addTabButton and addBottomBar
 * arrange these into layers and frames with the helpers from Draw. Graphics are issued back to
 * front: shadow, then rim, then face. Instance names such as btNormal and btContent1 mark the
 * parts that can be addressed separately.
 */
#include "art/symbols/Chrome.h"

#include "art/model/Letters.h"
#include "art/symbols/Pictures.h"

namespace art::symbols {

namespace {

// A larger inset shrinks the button on all sides around the same centre: 0 gives a 140 by 110
// border, 4 gives 132 by 102. The face leaves 5 units of border showing all round.
Json tabFace(std::uint32_t border, std::uint32_t face, double inset) {
    Gfx g;
    g.box(inset, inset + 4, TabWidth - 2 * inset, TabHeight - 2 * inset, 28, 0x000000, 0.12);
    g.box(inset, inset, TabWidth - 2 * inset, TabHeight - 2 * inset, 28, border);
    g.box(inset + 5, inset + 5, TabWidth - 2 * inset - 10, TabHeight - 2 * inset - 10, 22, face);
    return g.shape();
}

void addTabButton(Library& library) {
    // Both looks contain an empty holder with the same name, mvIconContainer, in the same tab
    // coordinates, so an icon fits either without being moved.
    Json normal = clip(2, {layer({frames(anonymous(tabFace(0x90caf9, 0xffffff, 0)), 1, 1),
                                  frames(anonymous(tabFace(0x64b5f6, 0xe3f2fd, 4)), 2, 2)}),
                           layer({span("mvIconContainer", sprite({}))})},
                       {stopAt(1)});
    // The selected look bounces its icon holder in, then holds.
    Gfx glow;
    // Drawn around the origin and then placed at the tab's centre, so the scale keyframes grow it
    // from the middle instead of the top left corner.
    glow.box(-TabWidth / 2 - 4, -TabHeight / 2 - 4, TabWidth + 8, TabHeight + 8, 32, 0xffb300);
    glow.box(-TabWidth / 2 + 4, -TabHeight / 2 + 4, TabWidth - 8, TabHeight - 8, 24, 0xfff8e1);
    Json face = anonymous(glow.shape(), TabWidth / 2, TabHeight / 2);
    face["keyframes"] = {keyframe(1, {{"scale", 1}}), keyframe(6, {{"scale", 1.06}}), keyframe(12, {{"scale", 1}})};
    // The outer span puts the pivot at the tab's centre and the inner one shifts back by half a
    // tab. Icons keep top-left coordinates but still scale around the middle.
    Json container = span("container", sprite({span("mvIconContainer", sprite({}), -TabWidth / 2, -TabHeight / 2)}),
                          TabWidth / 2, TabHeight / 2);
    container["keyframes"] = {keyframe(1, {{"scale", 1}}), keyframe(2, {{"scale", 0.8}}), keyframe(8, {{"scale", 1.18}}),
                              keyframe(14, {{"scale", 0.95}}), keyframe(20, {{"scale", 1}})};
    // Stops on frame 1 so the bounce waits until it is played, and on frame 20 so it doesn't loop.
    Json selected = clip(20, {layer({face}), layer({container})}, {stopAt(1), stopAt(20)});
    library.add("MVTabButton", clip(1, {layer({span("btNormal", normal)}), layer({span("btSelected", selected)})}));
}

Json homeFace(std::uint32_t rim, std::uint32_t face, double shrink) {
    Gfx g;
    // Only the discs shrink; the house keeps its size. The door uses the rim colour, so it looks
    // cut out of the white house.
    const double r = 40 - shrink;
    g.disc(42, 46, r, 0x000000, 0.15).disc(42, 42, r, rim).disc(42, 42, r - 6, face);
    g.blob({{42, 20}, {66, 42}, {60, 42}, {60, 62}, {24, 62}, {24, 42}, {18, 42}}, 0xffffff);
    g.box(36, 48, 12, 14, 3, rim);
    return g.shape();
}

Json arrowFace(bool right, std::uint32_t face, double shrink) {
    Gfx g;
    const double r = 34 - shrink;
    g.disc(0, 2, r, 0x000000, 0.15).disc(0, 0, r, face);
    // Mirrors the triangle: the tip is at x 14 for right and -14 for left. The shape is centred on
    // the origin, so callers place it by its centre.
    const double d = right ? 1 : -1;
    g.blob({{d * 14, 0}, {-d * 8, -16}, {-d * 8, 16}}, 0xffffff);
    return g.shape();
}

void addBottomBar(Library& library, const std::string& name, double left, double right) {
    const double width = right - left;
    const double arrowInset = 46;
    // This is the left edge of the first slot; the n - 0.5 below moves to a slot's middle. For a
    // bar from 0 to 1024 the slots start at 100 with a pitch of about 58.86, so the first centre
    // is about 129.4 and the last slot ends at 924.
    const double firstCentre = left + arrowInset * 2 + 8;
    const double pitch = (width - 4 * arrowInset - 16) / 14;
    Gfx panel;
    panel.box(left, 0, width, BottomBarHeight, 0, 0x5c6bc0).box(left, 0, width, 8, 0, 0x7986cb);
    std::vector<Json> marks = {anonymous(panel.shape())};
    for (int n = 1; n <= 14; ++n) {
        Gfx mark;
        mark.disc(firstCentre + pitch * (n - 0.5), 50, 33, 0xffd54f);
        // Mark n exists only on frame n, so the background's frame number selects the highlighted
        // letter. The panel has no frame range and lies on its own layer below.
        marks.push_back(frames(anonymous(mark.shape()), n, n));
    }
    std::vector<Json> layers = {layer({span("background", clip(14, {layer({marks[0]}), layer({std::next(marks.begin()), marks.end()})},
                                                                  {stopAt(1)}))})};
    for (int n = 1; n <= 14; ++n) {
        Gfx face;
        // Smaller than the mark of radius 33 behind it, which therefore shows as a ring 7 units
        // wide.
        face.disc(0, 0, 26, 0xffffff);
        // Needs at least 14 letters in the model's list.
        const std::string& glyph = model::letters()[std::size_t(n - 1)].glyph;
        layers.push_back(layer({span("btContent" + std::to_string(n),
                                     sprite({anonymous(face.shape()), textSpan(glyph, 40, 0x3949ab, -26, -25, 52, 50)}),
                                     firstCentre + pitch * (n - 0.5), 50)}));
    }
    layers.push_back(layer({span("btLeft", buttonClip(arrowFace(false, 0xff7043, 0), arrowFace(false, 0xe64a19, 3)),
                                 left + arrowInset, 50)}));
    layers.push_back(layer({span("btRight", buttonClip(arrowFace(true, 0xff7043, 0), arrowFace(true, 0xe64a19, 3)),
                                 right - arrowInset, 50)}));
    library.add(name, clip(1, layers));
}

}  // namespace

Json buttonClip(const Json& normal, const Json& pressed) {
    // Without the stop the clip would run on from the normal look to the pressed one.
    return clip(2, {layer({frames(anonymous(normal), 1, 1), frames(anonymous(pressed), 2, 2)})}, {stopAt(1)});
}

// Call once per Library: a second call would add the same names again, and Library::add throws on
// that.
void addChrome(Library& library) {
    addTabButton(library);
    library.add("MVBtHome", buttonClip(homeFace(0x43a047, 0x66bb6a, 0), homeFace(0x2e7d32, 0x43a047, 3)));
    addBottomBar(library, "MVBottomMenu", 0, 1024);
    // The phone bar reaches 64 units further on each side, which widens the pitch to 68.
    addBottomBar(library, "MVBottomMenu_phone", -64, 1088);
}

}  // namespace art::symbols
