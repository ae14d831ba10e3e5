/*
 * Builds three top-level symbols, SrcIntro, MainMV and InfoMV, and hands them to the Library.
 * Small builders return shapes and sprites as JSON, and the three add functions place these in
 * layers, with the scenery or panel first so that the rest lies over it. Parts that app code looks
 * up get an instance name through span, while pure decoration goes through anonymous. Pictures are
 * referred to by linkage name only, so their names must match those that addPictures stores.
 */
#include "art/symbols/Menu.h"

#include "art/model/Letters.h"
#include "art/model/ScenePlan.h"
#include "art/symbols/Pictures.h"

#include <cmath>

namespace art::symbols {

namespace {

// wordCard and addIntro take the index modulo 7, so content 7 starts again with the first colour;
// a different number of entries means changing every such 7.
const std::uint32_t CardColours[] = {0xff7043, 0xffa726, 0x66bb6a, 0x29b6f6, 0xab47bc, 0xec407a, 0x26a69a};

// Reaches from x = -64 to 1088, 64 pixels beyond either side of the 1024-wide stage. The hills are
// filled after the sky and close along y = 768, the nearer one last.
Json sky(std::uint32_t top, std::uint32_t bottom) {
    Gfx g;
    g.linear(top, bottom, -64, 0, 1152, 768).rect(-64, 0, 1152, 768).end();
    g.disc(940, 120, 60, 0xfff176).disc(940, 120, 46, 0xffee58);
    g.fill(0x9ccc65).moveTo(-64, 560).curveTo(250, 480, 520, 560).curveTo(800, 630, 1088, 520).lineTo(1088, 768)
        .lineTo(-64, 768).end();
    g.fill(0x7cb342).moveTo(-64, 650).curveTo(400, 590, 1088, 660).lineTo(1088, 768).lineTo(-64, 768).end();
    return g.shape();
}

// The scale is worked into the coordinates, so the widest part spans 70 * scale to either side of
// the origin. Placed at x = 815 with scale 0.9, a cloud starts at 815 - 63 = 752.
Json cloud(double scale) {
    Gfx g;
    g.oval(0, 0, 70 * scale, 30 * scale, 0xffffff, 0.95).disc(-30 * scale, -14 * scale, 30 * scale, 0xffffff, 0.95)
        .disc(20 * scale, -22 * scale, 38 * scale, 0xffffff, 0.95);
    return g.shape();
}

// One index picks the plan, the rim colour and the glyph, so contentPlans() and letters() must
// keep the same order, and the plan needs at least one word. The face is inset by 6 all round (118
// - 12 = 106, corner 26 - 6 = 20).
Json wordCard(int content) {
    const model::ContentPlan& plan = model::contentPlans()[std::size_t(content)];
    const std::uint32_t rim = CardColours[content % 7];
    Gfx card;
    card.box(0, 6, 118, 150, 26, 0x000000, 0.12).box(0, 0, 118, 150, 26, rim).box(6, 6, 106, 138, 20, 0xffffff);
    // The letter's box holds a whole line of its size-60 text (69 pixels and the field's two 2-pixel gutters), so
    // nothing is clipped; the letter's ink stays on the white face, below the picture.
    return clip(1, {layer({anonymous(card.shape())}), layer({scaled(anonymous(pictureSymbol(plan.words[0].picture), 59, 52), 0.36)}),
                    layer({textSpan(model::letters()[std::size_t(content)].glyph, 60, rim, 0, 74, 118, 74)})});
}

// First and last keyframes hold the same pose, so a repeat shows no jump. Quarters use integer
// division: 96 frames give keyframes 1, 24, 48, 72 and 96, and fewer than 8 would put two on frame
// 1. The shadow has its own layer and stays on the ground.
Json animal(const std::string& picture, int frameCount, int completeFrame) {
    Json body = scaled(anonymous(pictureSymbol(picture)), 0.85);
    body["keyframes"] = {keyframe(1, {{"y", 0}, {"rotation", 0}}), keyframe(frameCount / 4, {{"y", -18}, {"rotation", -4}}),
                         keyframe(frameCount / 2, {{"y", 0}, {"rotation", 0}}), keyframe(3 * frameCount / 4, {{"y", -10}, {"rotation", 4}}),
                         keyframe(frameCount, {{"y", 0}, {"rotation", 0}})};
    Gfx shadow;
    shadow.oval(0, 92, 70, 14, 0x000000, 0.15);
    return clip(frameCount, {layer({anonymous(shadow.shape())}), layer({body})}, {raise(completeFrame, "complete")});
}

Json bubble(const std::string& words, double size) {
    Gfx g;
    // A corner of 42 is half the height, which makes the ends round; the tail's base lies inside
    // the box, so no seam shows.
    g.box(0, 0, 360, 84, 42, 0xffffff).blob({{40, 70}, {10, 112}, {90, 76}}, 0xffffff);
    return sprite({anonymous(g.shape()), textSpan(words, size, 0x5d4037, 10, 20, 340, 48)});
}

// The disc is centred on (36, 36), not on the origin, so the icon must be drawn around that same
// point.
Json roundButton(std::uint32_t rgb, const Json& icon) {
    Gfx g;
    g.disc(36, 40, 34, 0x000000, 0.15).disc(36, 36, 34, 0xffffff).disc(36, 36, 28, rgb);
    return sprite({anonymous(g.shape()), icon});
}

void addMainMenu(Library& library) {
    std::vector<Json> background = {anonymous(sky(0x4fc3f7, 0xe1f5fe))};
    // The clouds drift right by up to 80 pixels and back; the two beside the title stay clear of it (x 280 to 745)
    // over the whole drift, so no syllable of its white face ever lies on white.
    const struct {
        const char* name;
        double x, y, scale;
    } clouds[] = {{"cloudLeft0", 40, 90, 1.0}, {"cloudLeft1", 230, 190, 0.7}, {"cloudLeft2", -30, 280, 0.8},
                  {"cloudRight0", 815, 80, 0.9}, {"cloudRight1", 860, 230, 0.75}};
    for (const auto& c : clouds) {
        background.push_back(span(c.name, cloud(c.scale), c.x, c.y));
    }
    std::vector<Json> layers = {layer({span("background", sprite(background))})};
    layers.push_back(layer({anonymous(sprite({textSpan("한글 자음 따라 쓰기", 54, 0x1565c0, 112, 34, 800, 70),
                                              textSpan("한글 자음 따라 쓰기", 54, 0xffffff, 110, 30, 800, 70)}))}));
    for (int k = 0; k < model::ContentCount; ++k) {
        // Seven cards to a row: k = 8 is column 1, row 1, and lands at (193, 322).
        layers.push_back(layer({span("word" + std::to_string(k), wordCard(k), 63 + (k % 7) * 130, 150 + (k / 7) * 172)}));
    }
    layers.push_back(layer({span("mainDog", animal("dog", 96, 10), 150, 630)}));
    layers.push_back(layer({span("mainPig", animal("pig", 120, 55), 880, 630)}));
    // Both bubbles share one place, with the tail's tip at (240, 612), up and to the right of the
    // dog's origin.
    layers.push_back(layer({span("koBubble", bubble("글자를 골라 보세요!", 32), 230, 500)}));
    layers.push_back(layer({span("enBubble", bubble("Pick a letter to trace!", 30), 230, 500)}));
    Gfx info;
    info.disc(36, 22, 6, 0xffffff).box(31, 32, 10, 28, 4, 0xffffff);
    Gfx market;
    market.box(20, 26, 32, 26, 6, 0xffffff).stroke(arc(36, 26, 10, 180, 360, 10), 4, 0xffffff);
    layers.push_back(layer({span("btInfo", roundButton(0x29b6f6, anonymous(info.shape())), 6, 20)}));
    layers.push_back(layer({span("btMarket", roundButton(0xff7043, anonymous(market.shape())), 935, 20)}));
    library.add("MainMV", clip(1, layers));
}

void addInfo(Library& library) {
    constexpr double Width = 720, Height = 480;
    Gfx panel;
    panel.box(0, 8, Width, Height - 8, 36, 0x000000, 0.15).box(0, 0, Width, Height - 8, 36, 0xffb74d)
        .box(10, 10, Width - 20, Height - 28, 28, 0xfffdf7);
    const std::string korean =
        "Quillvane 한글 자음 따라 쓰기\nㄱ부터 ㅎ까지 열네 자음을 배워요.\n손가락으로 글자를 따라 쓰면\n"
        "그 글자로 시작하는 낱말이 그림과 함께 나와요.\n낱말을 듣고 소리 내어 따라 말해 보세요!";
    const std::string english =
        "Quillvane Korean Consonants\nLearn the 14 consonants of Hangul, ㄱ to ㅎ.\nTrace each letter with your finger,\n"
        "then meet a word that begins with it.\nListen to the word and say it out loud!";
    // Each language has one frame, and the stop on frame 1 keeps the Korean page up until
    // something moves the clip.
    Json pages = clip(2, {layer({frames(textSpan(korean, 31, 0x4e342e, 30, 150, Width - 60, 290), 1, 1),
                                 frames(textSpan(english, 31, 0x4e342e, 30, 150, Width - 60, 290), 2, 2)})},
                      {stopAt(1)});
    std::vector<Json> letters;
    for (int k = 0; k < 7; ++k) {
        letters.push_back(textSpan(model::letters()[std::size_t(k)].glyph, 48, CardColours[k], 120 + k * 70, 36, 70, 64));
    }
    // Each wrapper adds one step to the instance path info, infoPop, pop, mc; dropping or renaming
    // one changes the way to the pages.
    Json pop = sprite({span("mc", pages)});
    Json infoPop = sprite({span("pop", pop)});
    Json info = sprite({anonymous(panel.shape()), anonymous(sprite(letters)), span("infoPop", infoPop)});
    library.add("InfoMV", clip(1, {layer({span("info", info)})}));
}

void addIntro(Library& library) {
    constexpr int Frames = 90;
    std::vector<Json> layers = {layer({anonymous(sky(0x81d4fa, 0xfff8e1))})};
    for (int k = 0; k < model::ContentCount; ++k) {
        // Runs from pi to 2 pi, and since y grows downwards this is an arch from left to right.
        // The divisor requires at least two contents.
        const double angle = 3.14159265358979 * (1.0 + double(k) / (model::ContentCount - 1));
        const double x = 512 + 400 * std::cos(angle) - 40;
        const double y = 420 + 260 * std::sin(angle) - 40;
        // Each letter starts three frames after the one before. The repeated zero scale at this
        // frame keeps it hidden until then, and first + 10 must stay within Frames.
        const int first = 4 + k * 3;
        Json glyph = anonymous(sprite({textSpan(model::letters()[std::size_t(k)].glyph, 64, CardColours[k % 7], -40, -40, 80, 80)}));
        glyph["keyframes"] = {keyframe(1, {{"x", x + 40}, {"y", y + 40}, {"scale", 0}, {"alpha", 0}}),
                              keyframe(first, {{"scale", 0}, {"alpha", 0}}), keyframe(first + 6, {{"scale", 1.3}, {"alpha", 1}}),
                              keyframe(first + 10, {{"scale", 1}})};
        layers.push_back(layer({glyph}));
    }
    Json title = anonymous(sprite({textSpan("한글 자음 따라 쓰기", 72, 0xe65100, -400, -50, 800, 100)}), 512, 420);
    title["keyframes"] = {keyframe(1, {{"alpha", 0}, {"scale", 0.8}}), keyframe(50, {{"alpha", 0}, {"scale", 0.8}}),
                          keyframe(66, {{"alpha", 1}, {"scale", 1.05}}), keyframe(74, {{"scale", 1}})};
    layers.push_back(layer({title}));
    Json dog = scaled(anonymous(pictureSymbol("dog"), 512, 600), 0.9);
    // The dog waits at y = 900, below the 768-high stage, rises past its place to 590 and settles
    // at 610.
    dog["keyframes"] = {keyframe(1, {{"y", 900}}), keyframe(56, {{"y", 900}}), keyframe(70, {{"y", 590}}), keyframe(76, {{"y", 610}})};
    layers.push_back(layer({dog}));
    library.add("SrcIntro", clip(Frames, layers, {stopAt(Frames), raise(Frames, "complete")}));
}

}  // namespace

void addMenu(Library& library) {
    addIntro(library);
    addMainMenu(library);
    addInfo(library);
}

}  // namespace art::symbols
