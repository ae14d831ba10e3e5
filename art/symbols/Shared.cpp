/*
 * Builds small pictures and clips as Json and registers them in a Library under fixed names. The
 * helpers only return Json; addSharedSymbols does the writing to the library. Clips refer to other
 * symbols by name, as the ending clips do with decoSparkle, decoBird and tree, so those names have
 * to stay in step with the add calls. The keyframed timelines end on the values they began with,
 * so starting over shows no jump.
 */
#include "art/symbols/Shared.h"

#include "art/model/Protocol.h"
#include "art/symbols/Markers.h"
#include "art/symbols/Pictures.h"

namespace art::symbols {

namespace {

// A decoration that rests small on frame 1 and, started from frame 2, grows, turns and settles back.
Json decoration(Json shape) {
    Json piece = anonymous(std::move(shape));
    // The peak at frame 8 makes the growth quick (7 frames) and the settling slow (22 frames).
    piece["keyframes"] = {keyframe(1, {{"scale", 0.7}, {"alpha", 0.7}, {"rotation", 0}}),
                          keyframe(8, {{"scale", 1.4}, {"alpha", 1}, {"rotation", 40}}),
                          keyframe(30, {{"scale", 0.7}, {"alpha", 0.7}, {"rotation", 0}})};
    return clip(30, {layer({piece})}, {stopAt(1)});
}

Json heart(std::uint32_t rgb) {
    Gfx g;
    g.fill(rgb).moveTo(0, 22).curveTo(-30, 0, -16, -14).curveTo(-4, -22, 0, -8).curveTo(4, -22, 16, -14).curveTo(30, 0, 0, 22).end();
    return g.shape();
}

Json note() {
    Gfx g;
    g.oval(-8, 14, 11, 8, 0x7e57c2).box(1, -22, 5, 36, 0, 0x7e57c2).blob({{6, -22}, {20, -14}, {20, -6}, {6, -12}}, 0x7e57c2);
    return g.shape();
}

Json sparkle() {
    Gfx g;
    g.blob(starPoints(0, 0, 22, 6, 4), 0xffffff).blob(starPoints(0, 0, 14, 4, 4), 0xfff176);
    return g.shape();
}

Json star() {
    Gfx g;
    g.blob(starPoints(0, 0, 22, 9), 0xffca28);
    return g.shape();
}

// An inner animation clip: a small picture moving in its own timeline, with its named children beside it.
Json innerClip(const model::EndingClass& inner, const std::string& heroSymbol, double scale, const std::string& childSymbol) {
    // An ending that goes back to its first frame gets a fixed 60 frames, any other runs to its
    // lastFrame. The quarter marks below use integer division: 60 gives keyframes at 1, 15, 30, 45
    // and 60. Keyframes stay in rising order only from a length of 8 upwards.
    const int frames = inner.backToFirst ? 60 : inner.lastFrame;
    Json hero = scaled(anonymous(heroSymbol), scale);
    hero["keyframes"] = {keyframe(1, {{"x", 0}, {"y", 0}, {"rotation", 0}}), keyframe(frames / 4, {{"x", 30}, {"y", -40}, {"rotation", 10}}),
                         keyframe(frames / 2, {{"x", 0}, {"y", 0}, {"rotation", 0}}), keyframe(3 * frames / 4, {{"x", -30}, {"y", -40}, {"rotation", -10}}),
                         keyframe(frames, {{"x", 0}, {"y", 0}, {"rotation", 0}})};
    std::vector<Json> layers = {layer({hero})};
    const Point slots[] = {{-70, -60}, {70, -60}, {0, -90}};
    int slot = 0;
    for (const std::string& child : inner.startsOnSecond) {
        // The three places are used in turn, so a fourth child lands on (-70, -60) again.
        const Point at = slots[slot++ % 3];
        layers.push_back(layer({span(child, childSymbol, at.x, at.y)}));
    }
    return clip(frames, layers);
}

Json bird() {
    Gfx g;
    g.oval(0, 0, 20, 14, 0x8d6e63).disc(-14, -8, 10, 0xa1887f).blob({{-24, -8}, {-32, -4}, {-24, -2}}, 0xffa000);
    g.disc(-16, -10, 3, 0x3b2a25);
    Json body = anonymous(g.shape());
    Gfx w;
    w.oval(4, -4, 14, 7, 0x6d4c41);
    Json wing = anonymous(w.shape());
    // The wing has its own layer so that it can turn while the body stays still. Its oval lies off
    // the origin, so the turn swings it around the body's centre.
    wing["keyframes"] = {keyframe(1, {{"rotation", 0}}), keyframe(4, {{"rotation", -40}}), keyframe(8, {{"rotation", 0}})};
    return clip(8, {layer({body}), layer({wing})});
}

}  // namespace

void addSharedSymbols(Library& library) {
    Gfx marker;
    marker.disc(0, 0, 9, 0xe53935);
    library.add("guideMarker", marker.shape());

    Gfx arrow;
    // The tip lies on the positive x axis, so without rotation the arrow points right.
    arrow.blob({{12, 0}, {-8, -12}, {-8, 12}}, 0xffffff);
    library.add("arrowHead", arrow.shape());

    addMarkerSymbols(library);

    library.add("decoStarShape", star());
    library.add("decoSparkle", decoration(sparkle()));
    library.add("decoHeart", decoration(heart(0xff5c8a)));
    library.add("decoNote", decoration(note()));
    library.add("decoStar", decoration(star()));
    library.add("decoBird", bird());
    Gfx tree;
    tree.box(-12, 10, 24, 70, 6, 0x8d6e63).disc(0, -20, 50, 0x66bb6a).disc(-36, 4, 34, 0x4caf50).disc(36, 4, 34, 0x4caf50);
    library.add("tree", tree.shape());

    Json wings = anonymous(pictureSymbol("butterfly"));
    wings["keyframes"] = {keyframe(1, {{"scaleX", 1}}), keyframe(6, {{"scaleX", 0.55}}), keyframe(12, {{"scaleX", 1}})};
    library.add("butterflyFlap", clip(12, {layer({scaled(wings, 0.6)}), layer({span("head", "decoHeart", 0, -50)})}));

    const std::pair<const char*, const char*> inners[] = {
        {"cat_end_cat_8", "cat"},          {"squirrel_eat1_252", "squirrel"}, {"chameleon3_1009", "chameleon"},
        {"end_tiger_1289", "tiger"},       {"end_treesparow_1283", "bird"},   {"end_wildpig_1291", "pig"},
        {"puppet_end_target_1282", "puppet"},
    };
    for (const auto& [name, picture] : inners) {
        // Both calls below dereference the result, so each name in the list has to be one that
        // findEnding knows.
        const model::EndingClass* inner = model::findEnding(name);
        // Comparing the bare char pointers would compare addresses; the std::string makes it
        // compare text.
        if (std::string(picture) == "bird") {
            library.add(name, innerClip(*inner, "tree", 0.8, "decoBird"));
        } else {
            library.add(name, innerClip(*inner, pictureSymbol(picture), 0.5, "decoSparkle"));
        }
    }

    library.add(model::WedgeCircleClass, clip(1, {}));
    // The mask reaches its circle by the instance name; the circle clip has no layers of its own.
    library.add(model::WedgeMaskClass, clip(100, {layer({span("circle", model::WedgeCircleClass)})}));
}

}  // namespace art::symbols
