/*
 * Builds the symbols for every content plan and stores them in the Library by name. addContents
 * hands each plan and its letter to addContent, which adds the background, stroke paths and
 * markers, then each tab's object, scene and endings, then a guide per stroke, and last the
 * MVContent clip that holds scenes and guides. The parts refer to each other by name, so a name
 * must be built the same way where a symbol is added and where it is used. Guides and endings
 * known to the model take their length from it and get no frame actions; the others get default
 * lengths plus their own stop and raise actions.
 */
#include "art/symbols/Scenes.h"

#include "art/model/Corridor.h"
#include "art/model/Letters.h"
#include "art/model/Protocol.h"
#include "art/model/ScenePlan.h"
#include "art/symbols/Markers.h"
#include "art/symbols/Pictures.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace art::symbols {

using model::ContentPlan;
using model::EndingClass;
using model::EndingFamily;
using model::Letter;
using model::LetterBox;

namespace {

// Also the last keyframe of mvComplete in addScene, so it has to stay above 32, the keyframe
// before it.
constexpr int SceneFrames = 48;
// Has to stay above 150, where the object's last keyframe in objectSpan lies, or its final turn is
// cut off.
constexpr int ArtGuideLastFrame = 160;
// The mid-point event of an unscripted ending is derived from this: 170 - 60 = frame 110.
constexpr int ArtEndingLastFrame = 170;
// Width of the line that uncovers the coloured stroke. If it were narrower than MotionThickness,
// the edges of the stroke would stay hidden.
constexpr double MaskThickness = 84;
// Indexed by tab, like TabHighlights. If TabCount grows, entries without a value become 0, which
// is black.
const std::uint32_t TabColours[model::TabCount] = {0xff5252, 0xffa000, 0x43c463, 0x2f8cff, 0xb04fd8};
const std::uint32_t TabHighlights[model::TabCount] = {0xffb3b3, 0xffe082, 0xb9f6ca, 0xbbdefb, 0xe1bee7};

// Sky (top, bottom) and ground colours, one set per content.
struct Palette {
    std::uint32_t skyTop, skyBottom, ground;
};
// Indexed by ContentPlan::index, so the order of the rows matters. A new content without a row of
// its own would be drawn all black.
const Palette Palettes[model::ContentCount] = {
    {0x81d4fa, 0xe1f5fe, 0x9ccc65}, {0xffcc80, 0xfff3e0, 0xaed581}, {0xb39ddb, 0xede7f6, 0x81c784},
    {0x80deea, 0xe0f7fa, 0xc5e1a5}, {0xf48fb1, 0xfce4ec, 0xa5d6a7}, {0x90caf9, 0xe3f2fd, 0x8bc34a},
    {0xa5d6a7, 0xf1f8e9, 0x9ccc65}, {0x81d4fa, 0xe1f5fe, 0x4fc3f7}, {0xffe082, 0xfffde7, 0xaed581},
    {0xce93d8, 0xf3e5f5, 0x81c784}, {0x80cbc4, 0xe0f2f1, 0x9ccc65}, {0xffab91, 0xfbe9e7, 0xa5d6a7},
    {0x9fa8da, 0xe8eaf6, 0x8bc34a}, {0xffcc80, 0xfff8e1, 0x9ccc65},
};

// Endings, the gold front layer and the finished picture are all placed around this one point,
// whichever stroke they belong to.
Point letterCentre() { return LetterBox::centre(); }

// addObject adds under this name and addGuide looks the object up by it.
std::string objectSymbol(int content, int tab) { return "obj_" + std::to_string(content) + "_" + std::to_string(tab); }
std::string sceneSymbol(int content, int tab) { return "scene_" + std::to_string(content) + "_" + std::to_string(tab); }

// The stroke drawing of one tab: a thick crayon line with a lighter core.
Json motionDrawing(const std::string& path, int tab) {
    Gfx g;
    g.strokePath(path, -1, MotionThickness, TabColours[tab]).strokePath(path, -1, 12, TabHighlights[tab], 0.8);
    return g.shape();
}

// Frame n reveals the stroke up to point n - 1; frame 1 reveals nothing.
Json revealMask(const std::string& path) {
    // Each span lasts a single frame and shows the whole uncovered part again, so the spans never
    // overlap and can share one layer. Frame 2 draws up to point 1, and the last frame up to point
    // SampleCount - 1.
    std::vector<Json> spans;
    for (int frame = 2; frame <= model::Stroke::SampleCount; ++frame) {
        Gfx g;
        g.strokePath(path, frame - 1, MaskThickness, 0x000000);
        spans.push_back(frames(anonymous(g.shape()), frame, frame));
    }
    return clip(model::Stroke::SampleCount, {layer(spans)});
}

// The corridor comes as several rings, all drawn inside one fill. The green is never seen, because
// addGuide sets the alpha of this span to 0.
Json touchArea(const model::Polyline& samples) {
    Gfx g;
    g.fill(0x00ff00);
    for (const model::Polyline& ring : model::corridor(samples, TouchHalfWidth)) {
        g.polygon(ring);
    }
    g.end();
    return g.shape();
}

// The front layer of a last stroke: the whole letter in gold with a few stars, over the dim.
Json frontLayer(int content, const Letter& letter) {
    Gfx g;
    // All white outlines are drawn before any gold. In a single loop, the outline of a later
    // stroke would cut across the gold of an earlier one where they meet. The widths 66 and 50
    // leave a white rim of 8 on each side.
    for (std::size_t s = 0; s < letter.strokes.size(); ++s) {
        g.strokePath(strokePathName(content, int(s)), -1, 66, 0xffffff);
    }
    for (std::size_t s = 0; s < letter.strokes.size(); ++s) {
        g.strokePath(strokePathName(content, int(s)), -1, 50, 0xffc107);
    }
    const Point c = letterCentre();
    for (const Point offset : {Point{-250, -210}, Point{250, -200}, Point{-270, 170}, Point{260, 190}, Point{0, -280}}) {
        g.blob(starPoints(c.x + offset.x, c.y + offset.y, 34, 14), 0xffeb3b);
    }
    return g.shape();
}

// The object of a tab: the word's picture, wiggling, with a twinkle `ins` that a guide may start.
void addObject(Library& library, int content, int tab, const std::string& picture) {
    Json pic = scaled(anonymous(pictureSymbol(picture)), 0.42);
    // The first and last keyframes hold the same angle, so the wiggle repeats without a jump.
    pic["keyframes"] = {keyframe(1, {{"rotation", -6}}), keyframe(12, {{"rotation", 6}}), keyframe(24, {{"rotation", -6}})};
    library.add(objectSymbol(content, tab), clip(24, {layer({pic}), layer({span("ins", "decoSparkle", 30, -34)})}));
}

// The object follows the stroke's path, and its keyframes start at frame 100, where an unscripted
// guide stops. The celebration therefore runs only once the guide is played on: a high hop to 116,
// a lower one to 132, then a full turn to 150.
Json objectSpan(int tab, const std::string& symbol, const std::string& path, int lastFrame) {
    Json s = span("content" + std::to_string(tab), symbol);
    s["lastFrame"] = lastFrame;
    s["follow"] = {{"path", path}};
    s["keyframes"] = {keyframe(100, {{"y", 0}, {"scale", 1}, {"rotation", 0}}), keyframe(108, {{"y", -60}, {"scale", 1.35}}),
                      keyframe(116, {{"y", 0}, {"scale", 1}}), keyframe(124, {{"y", -30}, {"scale", 1.15}}),
                      keyframe(132, {{"y", 0}, {"scale", 1}, {"rotation", 0}}), keyframe(150, {{"rotation", 360}})};
    return s;
}

// Needs the stroke's path, the tab objects and the endings that addContent adds under matching
// names. The layers go from back to front: coloured strokes, mask, marker, objects, endings, touch
// area, and the gold letter on top.
void addGuide(Library& library, const ContentPlan& plan, const Letter& letter, int stroke) {
    const model::Stroke& geometry = letter.strokes[std::size_t(stroke)];
    const std::string name = plan.guideSymbol(stroke);
    const model::GuideClass* scripted = model::findGuide(name);
    // A guide known to the model dictates its own length and whether it has a front layer.
    // Otherwise the default length applies, and only the last stroke gets the gold letter.
    const int last = scripted ? scripted->lastFrame : ArtGuideLastFrame;
    const bool front = scripted ? scripted->hasFront : plan.isLast(stroke);
    const std::string path = strokePathName(plan.index, stroke);
    const model::Polyline samples = geometry.samples();

    std::vector<Json> layers;
    for (int tab = 0; tab < model::TabCount; ++tab) {
        layers.push_back(layer({span("motion" + std::to_string(tab), motionDrawing(path, tab))}));
    }
    // A closed stroke is uncovered by the shared wedge mask instead of a mask made from its path.
    // The wedge is placed by its corner, so half of WedgeBox is taken off to centre it on the
    // stroke.
    if (geometry.isClosed()) {
        const Point c = geometry.centre();
        layers.push_back(layer({span("motionMask", model::WedgeMaskClass, c.x - model::WedgeBox / 2, c.y - model::WedgeBox / 2)}));
    } else {
        layers.push_back(layer({span("motionMask", revealMask(path))}));
    }
    Json marker = span("mvObj", "guideMarker");
    marker["follow"] = {{"path", path}};
    layers.push_back(layer({marker}));
    for (int tab = 0; tab < model::TabCount; ++tab) {
        layers.push_back(layer({objectSpan(tab, objectSymbol(plan.index, tab), path, last)}));
    }
    for (int tab = 0; tab < model::TabCount; ++tab) {
        layers.push_back(layer({span("content" + std::to_string(tab) + "End", plan.endingSymbol(stroke, tab))}));
    }
    Json touch = span("mvTouchArea", touchArea(samples));
    // Hidden through alpha and not left out, so mvTouchArea still exists as a named child with its
    // full shape.
    touch["alpha"] = 0;
    layers.push_back(layer({touch}));
    if (front) {
        layers.push_back(layer({span("frontMv", frontLayer(plan.index, letter))}));
    }
    std::vector<Json> actions;
    // Frame 100 ends the tracing part and the last frame ends the celebration. Scripted guides get
    // an empty list.
    if (!scripted) {
        actions = {stopAt(100), stopAt(last), raise(last, "complete")};
    }
    library.add(name, clip(last, layers, actions));
}

// Decoration clips for the named children of endings: they rest on frame 1 and play once when started.
std::string decorationFor(const std::string& ending, const std::string& child) {
    static const std::map<std::string, std::string> inner = {
        {"cat_end_7/cat", "cat_end_cat_8"},         {"squirrel_end_251/ins0", "squirrel_eat1_252"},
        {"chameleon_ending/ins1", "chameleon3_1009"}, {"tiger_end_1288/ins1", "end_tiger_1289"},
        {"tiger_end_1288/ins2", "end_wildpig_1291"},  {"puppet_end_1281/ins1", "end_treesparow_1283"},
        {"puppet_end_1281/ins2", "puppet_end_target_1282"}, {"butterfly_end_178/butterfly", "butterflyFlap"},
    };
    // Fixed pairs come first, keyed by "ending/child".
    if (const auto found = inner.find(ending + "/" + child); found != inner.end()) {
        return found->second;
    }
    // Other children get a decoration from the lengths of the two names, so the choice is the same
    // on every run. For "chameleon_ending" and "ins" this is (16 + 3) % 4 = 3, "decoStar".
    // Renaming an ending can change its decoration.
    static const char* const plain[] = {"decoSparkle", "decoHeart", "decoNote", "decoStar"};
    return plain[(ending.size() + child.size()) % 4];
}

// Offsets from the letter's centre. addNamedChildren uses them in turn, so a sixth child lands on
// the first slot again.
const Point DecorationSlots[] = {{-190, -130}, {190, -120}, {-180, 140}, {190, 150}, {0, -220}};

// The motion of the hero picture of an ending after it pops in, one of four styles.
std::vector<Json> heroKeyframes(int style, int last, Point centre) {
    // The pop-in takes frames 1 to 18, so `last` must lie above 18 for the keys to stay in
    // ascending order.
    std::vector<Json> keys = {keyframe(1, {{"x", centre.x}, {"y", centre.y}, {"scale", 0.3}, {"alpha", 0}, {"rotation", 0}}),
                              keyframe(2, {{"scale", 0.3}, {"alpha", 0}}), keyframe(12, {{"scale", 1.7}, {"alpha", 1}}),
                              keyframe(18, {{"scale", 1.5}})};
    // A beat every 12 frames, the last one at least 12 frames before the end to leave room for the
    // return to rest. With last = 170 the beats fall on frames 30 to 150. Even beats swing out;
    // odd beats swing back or to the other side.
    for (int frame = 30, beat = 0; frame + 12 <= last; frame += 12, ++beat) {
        switch (style) {
        case 0: keys.push_back(keyframe(frame, {{"y", centre.y - (beat % 2 ? 0 : 50)}})); break;
        case 1: keys.push_back(keyframe(frame, {{"rotation", beat % 2 ? -12 : 12}})); break;
        case 2: keys.push_back(keyframe(frame, {{"scale", beat % 2 ? 1.5 : 1.75}})); break;
        default: keys.push_back(keyframe(frame, {{"x", centre.x + (beat % 2 ? -40 : 40)}, {"rotation", beat % 2 ? -8 : 8}})); break;
        }
    }
    // Sets every property a style may have moved back to its resting value, so all four styles end
    // in the same pose.
    keys.push_back(keyframe(last, {{"x", centre.x}, {"y", centre.y}, {"scale", 1.5}, {"rotation", 0}}));
    return keys;
}

// Stars flying out from the centre, each on a layer of its own (spans of one layer may not overlap); the flight
// is shortened to end by the clip's last frame.
std::vector<Json> burst(int first, int clipLast, Point centre, int count, double reach) {
    // With first = 2 and clipLast = 170 the flight lasts 30 frames, has its middle at 14 and ends
    // at 32. With clipLast = 5 it lasts 3 frames, with its middle at 3. clipLast must be at least
    // first + 2 for the three keyframes to fall on different frames.
    const int length = std::min(30, clipLast - first);
    // For a length of 2 the integer division gives 0; the minimum of 1 keeps the middle off the
    // first frame.
    const int middle = first + std::max(1, length * 2 / 5);
    std::vector<Json> layers;
    for (int i = 0; i < count; ++i) {
        // Spreads the stars evenly over a full circle. Each is brightest at `reach` and fades out
        // at 1.2 times that, so 260 becomes 312.
        const double a = 2 * 3.14159265358979 * i / count;
        Json star = frames(anonymous("decoStarShape"), first, first + length);
        star["keyframes"] = {keyframe(first, {{"x", centre.x}, {"y", centre.y}, {"scale", 0.2}, {"alpha", 0}}),
                             keyframe(middle, {{"x", centre.x + reach * std::cos(a)}, {"y", centre.y + reach * std::sin(a)},
                                               {"scale", 1}, {"alpha", 1}, {"rotation", 90}}),
                             keyframe(first + length, {{"x", centre.x + reach * 1.2 * std::cos(a)},
                                                       {"y", centre.y + reach * 1.2 * std::sin(a)}, {"alpha", 0}, {"rotation", 180}})};
        layers.push_back(layer({star}));
    }
    return layers;
}

// Puts the named children (dotted paths make nested holders) on their own layers of an ending.
void addNamedChildren(std::vector<Json>& layers, const std::string& ending, const std::vector<std::string>& paths, Point centre) {
    std::set<std::string> placed;
    int slot = 0;
    for (const std::string& path : paths) {
        // Only the part before the first dot is placed, so "a.b" and "a.c" both ask for the child
        // "a". Without a dot, find returns npos and substr keeps the whole path.
        const std::string child = path.substr(0, path.find('.'));
        // A name already placed is skipped before the slot advances, so repeats neither add a
        // second child of that name nor leave a gap in the slots.
        if (!placed.insert(child).second) {
            continue;
        }
        const Point at = centre + DecorationSlots[slot++ % 5];
        layers.push_back(layer({span(child, decorationFor(ending, child), at.x, at.y)}));
    }
}

// The order of the three lists decides which slot and layer each child gets. A child may appear in
// more than one list; addNamedChildren drops the repeats.
std::vector<std::string> namedChildren(const EndingClass& ending) {
    std::vector<std::string> paths = ending.startsOnFirst;
    paths.insert(paths.end(), ending.startsOnSecond.begin(), ending.startsOnSecond.end());
    paths.insert(paths.end(), ending.heldOnFirst.begin(), ending.heldOnFirst.end());
    return paths;
}

// An ending for the last stroke of a scene: the word's picture pops in big, celebrates and a star burst flies.
void addEnding(Library& library, const std::string& name, const std::string& picture, int style) {
    // Several strokes or tabs may share one ending name. The first call wins, and its picture and
    // style are the ones kept.
    if (library.has(name)) {
        return;
    }
    const EndingClass* scripted = model::findEnding(name);
    EndingClass art;
    if (!scripted) {
        // Art-only endings carry their own frame actions, the chameleon's like the lion's.
        art.name = name;
        art.startsOnSecond = {"ins"};
        art.midPoint = ArtEndingLastFrame - 60;
        art.lastFrame = ArtEndingLastFrame;
        // ins1 is listed here so that it is both placed as a child and started on frame 2 along
        // with ins.
        if (picture == "chameleon") {
            art.startsOnSecond = {"ins", "ins1"};
        }
    }
    // Both cases share the code below through this reference. `art` keeps the default family of
    // EndingClass, and the hero test further down depends on that default.
    const EndingClass& plan = scripted ? *scripted : art;
    const Point centre = letterCentre();
    std::vector<Json> layers = burst(2, plan.lastFrame, centre, 10, 260);
    // The second burst starts 56 frames before the end, so this limit keeps its start at frame 5
    // or later. With 170 frames it flies from 114 to 144.
    if (plan.lastFrame > 60) {
        const std::vector<Json> second = burst(plan.lastFrame - 56, plan.lastFrame, centre, 8, 200);
        layers.insert(layers.end(), second.begin(), second.end());
    }
    if (plan.family == EndingFamily::MidPoint && plan.lastFrame > 64) {
        Json hero = anonymous(pictureSymbol(picture));
        hero["keyframes"] = heroKeyframes(style, plan.lastFrame, centre);
        layers.push_back(layer({hero}));
    }
    addNamedChildren(layers, name, namedChildren(plan), centre);
    std::vector<Json> actions;
    // The clip rests on frame 1 until it is played from outside, starts its children on frame 2,
    // reports the mid-point at frame 110, and at 170 stops and reports completion.
    if (!scripted) {
        actions.push_back(stopAt(1));
        for (const std::string& path : plan.startsOnSecond) {
            actions.push_back(startChild(2, path, 2));
        }
        actions.push_back(raise(plan.midPoint, "ContentCompleteEvent.COMPLETE"));
        actions.push_back(stopAt(plan.lastFrame));
        actions.push_back(raise(plan.lastFrame, "complete"));
    }
    library.add(name, clip(plan.lastFrame, layers, actions));
}

// Endings without the mid-point event and the pause clips: a short twinkle where the stroke ended.
void addShortEnding(Library& library, const std::string& name, const std::string& picture) {
    if (library.has(name)) {
        return;
    }
    const EndingClass* scripted = model::findEnding(name);
    // An unscripted short ending has just 5 frames, so its stars also fly less far, 120 instead of
    // 220.
    const int last = scripted ? scripted->lastFrame : 5;
    const Point centre = letterCentre();
    std::vector<Json> layers = burst(2, last, centre, 6, last > 5 ? 220 : 120);
    // Only this family gets a hero picture here, always with the sideways sway of style 3.
    // Scripted endings of other families get the burst and their named children alone.
    if (scripted && scripted->family == EndingFamily::NoMidPoint) {
        Json hero = anonymous(pictureSymbol(picture));
        hero["keyframes"] = heroKeyframes(3, last, centre);
        layers.push_back(layer({hero}));
    }
    if (scripted) {
        addNamedChildren(layers, name, namedChildren(*scripted), centre);
    }
    std::vector<Json> actions;
    if (!scripted) {
        actions = {stopAt(1), stopAt(last), raise(last, "complete")};
    }
    library.add(name, clip(last, layers, actions));
}

// Draws a short arrow along the start of the stroke, with a pulsing number badge. `samples` must
// hold at least 16 points, as the arrow uses points 4 to 15.
Json startMarker(const model::Polyline& samples, int number, Point badgeAt) {
    const model::Polyline lead(samples.begin() + 4, samples.begin() + 16);
    const Point tip = lead.back();
    // The direction is taken from point 13 to point 15, which evens out small bends better than
    // the last step alone. As y grows downwards, a stroke going right gives 0 degrees and one
    // going straight down gives 90.
    const Point before = lead[lead.size() - 3];
    const double angle = std::atan2(tip.y - before.y, tip.x - before.x) * 180 / 3.14159265358979;
    Gfx arrow;
    arrow.stroke(lead, 8, 0xffffff, 0.9);
    Json head = anonymous("arrowHead", tip.x, tip.y);
    head["rotation"] = rounded(angle);
    Json badge = anonymous("startBadge" + std::to_string(number), badgeAt.x, badgeAt.y);
    badge["keyframes"] = {keyframe(1, {{"scale", 1}}), keyframe(15, {{"scale", 1.18}}), keyframe(30, {{"scale", 1}})};
    return clip(30, {layer({anonymous(arrow.shape())}), layer({head}), layer({badge})});
}

Json endMarker(Point foot, bool facesLeft) {
    Json flag = anonymous("endFlag", foot.x, foot.y);
    // Mirrors the flag to its other side. The keyframes set only the rotation, so they don't touch
    // the mirroring.
    if (facesLeft) {
        flag["scaleX"] = -1;
    }
    flag["keyframes"] = {keyframe(1, {{"rotation", -8}}), keyframe(15, {{"rotation", 8}}), keyframe(30, {{"rotation", -8}})};
    return clip(30, {layer({flag})});
}

// One background serves all tabs of a content. Sky and ground run from x = -64 to 1088, and the
// ground outline is closed along y = 768, the bottom of the sky.
Json sceneBackground(int content, const Letter& letter) {
    const Palette& palette = Palettes[content];
    Gfx g;
    g.linear(palette.skyTop, palette.skyBottom, -64, 0, 1152, 768).rect(-64, 0, 1152, 768).end();
    g.disc(760, 96, 46, 0xfff59d, 0.9);
    for (const Point cloud : {Point{110, 150}, Point{700, 250}}) {
        g.oval(cloud.x, cloud.y, 60, 26, 0xffffff, 0.85).oval(cloud.x + 34, cloud.y - 16, 40, 26, 0xffffff, 0.85);
    }
    g.fill(palette.ground).moveTo(-64, 600).curveTo(300, 540, 600, 590).curveTo(860, 630, 1088, 570)
        .lineTo(1088, 768).lineTo(-64, 768).end();
    for (const double x : {40.0, 130.0, 700.0, 790.0}) {
        g.disc(x, 636, 10, 0xffffff).disc(x, 636, 5, 0xffca28);
    }
    // All white bands go down before the thin grey centre lines; otherwise the band of a later
    // stroke would cover the line of an earlier one where they cross.
    for (std::size_t s = 0; s < letter.strokes.size(); ++s) {
        g.strokePath(strokePathName(content, int(s)), -1, 64, 0xffffff, 0.8);
    }
    for (std::size_t s = 0; s < letter.strokes.size(); ++s) {
        g.strokePath(strokePathName(content, int(s)), -1, 6, 0xb0bec5, 0.9);
    }
    return sprite({anonymous(g.shape())});
}

// Pill and text box are both centred on (0, 0), so the caller places the word by its middle. The
// corner radius of 40 is half the height and makes the ends fully round.
Json wordArt(const std::string& korean) {
    Gfx pill;
    pill.box(-150, -40, 300, 80, 40, 0xffffff, 0.92);
    return sprite({anonymous(pill.shape()), textSpan(korean, 56, 0x37474f, -150, -36, 300, 72)});
}

// Pictures have a radius of about 100, so at scale 1.5 they just fill the inner disc of 150.
Json completePicture(const std::string& picture) {
    Gfx halo;
    halo.disc(0, 0, 190, 0xffffff, 0.45).disc(0, 0, 150, 0xfffde7, 0.7);
    return sprite({anonymous(halo.shape()), scaled(anonymous(pictureSymbol(picture)), 1.5)});
}

void addScene(Library& library, const ContentPlan& plan, const Letter& letter, int tab) {
    const model::Word& word = plan.words[std::size_t(tab)];
    const std::string suffix = std::to_string(plan.index);
    std::vector<Json> layers = {layer({span("background", "sceneBackground" + suffix)})};
    for (int s = 0; s < plan.strokeCount(); ++s) {
        const std::string stroke = suffix + "_" + std::to_string(s);
        // Must be the same test as in addContent, which adds an endMarker symbol for open strokes
        // only. Without it, a closed stroke would refer to a symbol that doesn't exist.
        if (!letter.strokes[std::size_t(s)].isClosed()) {
            layers.push_back(layer({span("mvEnd" + std::to_string(s), "endMarker" + stroke)}));
        }
        // Added after the flag, so the start badge lies on top where the two meet.
        layers.push_back(layer({span("mvStart" + std::to_string(s), "startMarker" + stroke)}));
    }
    const Point c = letterCentre();
    Json complete = span("mvComplete", completePicture(word.picture), c.x, c.y - 10);
    complete["keyframes"] = {keyframe(1, {{"scale", 0.5}}), keyframe(10, {{"scale", 1.08}}), keyframe(16, {{"scale", 1}}),
                             keyframe(32, {{"scale", 1.04}}), keyframe(SceneFrames, {{"scale", 1}})};
    layers.push_back(layer({complete}));
    layers.push_back(layer({span("word", wordArt(word.korean), c.x, 622)}));
    library.add(sceneSymbol(plan.index, tab), clip(SceneFrames, layers, {stopAt(SceneFrames)}));
}

// Frame tab + 1 shows the icon of that tab, so frame 1 is tab 0. One layer is enough because each
// icon lasts a single frame. The clip carries no stop action, so the frame has to be picked from
// outside.
void addIconSet(Library& library, const ContentPlan& plan) {
    std::vector<Json> spans;
    for (int tab = 0; tab < model::TabCount; ++tab) {
        const model::Word& word = plan.words[std::size_t(tab)];
        Json icon = sprite({scaled(anonymous(pictureSymbol(word.picture), 70, 44), 0.33),
                            textSpan(word.korean, 20, 0x455a64, 0, 78, 140, 28)});
        spans.push_back(frames(anonymous(icon), tab + 1, tab + 1));
    }
    library.add("IconSet" + std::to_string(plan.index), clip(model::TabCount, {layer(spans)}));
}

void addContent(Library& library, const ContentPlan& plan, const Letter& letter) {
    const std::string suffix = std::to_string(plan.index);
    library.add("sceneBackground" + suffix, sceneBackground(plan.index, letter));
    // The path is stored under strokePathName, the name by which the background, masks, guides and
    // front layer refer to it. Badge numbers start at 1 while stroke indices start at 0.
    for (int s = 0; s < plan.strokeCount(); ++s) {
        const model::Stroke& stroke = letter.strokes[std::size_t(s)];
        const model::Polyline samples = stroke.samples();
        library.addPath(strokePathName(plan.index, s), samples);
        const MarkerPlaces places = placeMarkers(letter, s);
        library.add("startMarker" + suffix + "_" + std::to_string(s), startMarker(samples, s + 1, places.badge));
        if (!stroke.isClosed()) {
            library.add("endMarker" + suffix + "_" + std::to_string(s), endMarker(places.flag, places.flagFacesLeft));
        }
    }
    for (int tab = 0; tab < model::TabCount; ++tab) {
        const model::Word& word = plan.words[std::size_t(tab)];
        addObject(library, plan.index, tab, word.picture);
        addScene(library, plan, letter, tab);
        for (int s = 0; s < plan.strokeCount(); ++s) {
            const std::string ending = plan.endingSymbol(s, tab);
            const EndingClass* scripted = model::findEnding(ending);
            // The full celebration is for last strokes whose ending is unscripted or has a
            // mid-point; all others take the short form. The style varies with content and tab:
            // content 3, tab 2 gives 5 % 4 = 1, the rocking motion.
            if (plan.isLast(s) && (!scripted || scripted->family == EndingFamily::MidPoint)) {
                addEnding(library, ending, word.picture, (plan.index + tab) % 4);
            } else {
                addShortEnding(library, ending, word.picture);
            }
        }
    }
    for (int s = 0; s < plan.strokeCount(); ++s) {
        addGuide(library, plan, letter, s);
    }
    // A clip of one frame that holds all scenes and guides at once, each on its own layer. Nothing
    // here chooses between them. Guides come after the scenes and so lie above them.
    std::vector<Json> layers;
    for (int tab = 0; tab < model::TabCount; ++tab) {
        layers.push_back(layer({span("content" + std::to_string(tab), sceneSymbol(plan.index, tab))}));
    }
    for (int s = 0; s < plan.strokeCount(); ++s) {
        layers.push_back(layer({span("guide" + std::to_string(s), plan.guideSymbol(s))}));
    }
    library.add("MVContent" + std::to_string(plan.index), clip(1, layers));
    addIconSet(library, plan);
}

}  // namespace

// The underscore keeps the names unique: content 1, stroke 12 gives "stroke1_12", while content
// 11, stroke 2 gives "stroke11_2".
std::string strokePathName(int content, int stroke) { return "stroke" + std::to_string(content) + "_" + std::to_string(stroke); }

void addContents(Library& library) {
    for (const ContentPlan& plan : model::contentPlans()) {
        // The letter is chosen by plan.index and not by the plan's place in the list, so the index
        // must be valid for letters() as well as for Palettes.
        addContent(library, plan, model::letters()[std::size_t(plan.index)]);
    }
}

}  // namespace art::symbols
