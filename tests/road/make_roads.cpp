// Writes the touch scripts of the app's end-to-end road into the folder given as the first argument: one road per
// content (road-<k>.touches: intro, tap word k, trace every stroke of scene 0, completion and narrations, the
// restart after 5 s, a tab change, the next content by the right arrow and another by the bar, home) and a
// 20,000-frame script of random touches with a fixed seed (random-20000.touches). Every position comes from the
// generated art: the menu's word buttons, the bar's buttons, the tab and home buttons, and each guide's path as
// its marker stands on frames 1-100. The screen is the headless default, 1024 x 768 (tablet layout), where stage
// and design coordinates coincide.
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Rectangle.h"
#include "platform/movie/ApplicationDomain.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::Point;
using platform::display::Rectangle;

constexpr double FrameRate = 24;
constexpr int MenuReadyFrame = 160;     // the intro's 90 frames, its fly-out and the menu's 10-frame set-up
constexpr int SlideFrames = 30;         // a 0.8 s slide and a little more
constexpr int FadeFrames = 18;          // a 0.6 s fade and a little more
constexpr int Margin = 12;
constexpr double TabBarX = 863;
constexpr double TabBarY = 20;
constexpr double TabGap = 6;
constexpr Point EmptyMenuSpot{512, 40};  // sky above the menu's cards

struct Script {
    std::ostringstream text;
    std::ostringstream expected;  // the state lines the app must print, in order
    int frame = 1;

    void step(const char* kind, Point p)
    {
        text << frame << ' ' << kind << ' ' << p.x << ' ' << p.y << '\n';
    }
    void note(const std::string& line) { text << "# " << line << '\n'; }
    void tap(Point p)
    {
        step("down", p);
        ++frame;
        step("up", p);
        ++frame;
    }
    void wait(int frames) { frame += frames; }
    // A state step now: the app must describe itself as `state` (app::describeState).
    void expect(const std::string& state)
    {
        text << frame << " state\n";
        expected << "state " << frame << ": " << state << '\n';
    }
};

std::string contentState(int k, int scene, std::size_t stroke, bool completed = false)
{
    return "content " + std::to_string(k) + " scene " + std::to_string(scene) + " stroke " + std::to_string(stroke) +
           (completed ? " completed" : "");
}

Point centre(const Rectangle& r)
{
    return {r.x + r.width / 2, r.y + r.height / 2};
}

class Art {
public:
    Art() : m_domain(platform::movie::ApplicationDomain::currentDomain()) {}

    Point wordButton(int k)
    {
        auto menu = clip("MainMV");
        return centre(menu->getChildByName("word" + std::to_string(k))->getBounds(menu));
    }
    // A child of the tablet bar, in stage coordinates: the bar stands at y = 768 - its height.
    Point barButton(const std::string& name)
    {
        auto bar = clip("MVBottomMenu");
        auto c = centre(bar->getChildByName(name)->getBounds(bar));
        return {c.x, c.y + 768 - bar->getBounds(bar).height};
    }
    Point tabButton(int tab)
    {
        auto button = clip("MVTabButton");
        auto bounds = button->getBounds(button);
        return {TabBarX + bounds.x + bounds.width / 2, TabBarY + tab * (bounds.height + TabGap) + bounds.height / 2};
    }
    Point homeButton()
    {
        auto home = clip("MVBtHome");
        auto c = centre(home->getBounds(home));
        return {13.15 + c.x, 13.7 + c.y};
    }

    struct Stroke {
        std::vector<Point> points;  // in the content clip's (the stage's) coordinates
        int guideFrames = 0;
        int endingFrames = 0;
    };
    std::vector<Stroke> strokes(int content)
    {
        auto mv = clip("MVContent" + std::to_string(content));
        std::vector<Stroke> all;
        for (int s = 0;; ++s) {
            auto guide = std::dynamic_pointer_cast<MovieClip>(mv->getChildByName("guide" + std::to_string(s)));
            if (!guide) {
                break;
            }
            Stroke stroke;
            auto marker = guide->getChildByName("mvObj");
            for (int i = 0; i < 100; ++i) {
                guide->gotoAndStop(i + 1);
                stroke.points.push_back(guide->localToGlobal({marker->x(), marker->y()}));
            }
            stroke.guideFrames = guide->totalFrames();
            auto ending = std::dynamic_pointer_cast<MovieClip>(guide->getChildByName("content0End"));
            stroke.endingFrames = ending ? ending->totalFrames() : 5;
            all.push_back(stroke);
        }
        return all;
    }

private:
    std::shared_ptr<MovieClip> clip(const std::string& name) { return m_domain->createClip(name); }
    std::shared_ptr<platform::movie::ApplicationDomain> m_domain;
};

// Down on the first sample, moves through every sample two a frame, and the release on the last.
void traceStroke(Script& script, const Art::Stroke& stroke)
{
    script.step("down", stroke.points.front());
    ++script.frame;
    for (std::size_t i = 1; i < stroke.points.size(); ++i) {
        script.step("move", stroke.points[i]);
        if (i % 2 == 0) {
            ++script.frame;
        }
    }
    ++script.frame;
    script.step("up", stroke.points.back());
    ++script.frame;
}

Script contentRoad(Art& art, int k)
{
    Script script;
    script.note("road of content " + std::to_string(k) + ": menu, trace scene 0, restart, tab, arrow, bar, home");
    script.frame = MenuReadyFrame;
    script.expect("menu");
    script.tap(art.wordButton(k));
    script.wait(SlideFrames);
    script.expect(contentState(k, 0, 0));
    auto strokes = art.strokes(k);
    for (std::size_t s = 0; s < strokes.size(); ++s) {
        script.note("stroke " + std::to_string(s));
        traceStroke(script, strokes[s]);
        // The success animation (frames 101 to the guide's last), the ending (from frame 2 to its last), then
        // the ending's fade and the next guide's first frame.
        script.wait(strokes[s].guideFrames - 101 + strokes[s].endingFrames - 2 + FadeFrames + Margin);
        const bool last = s + 1 == strokes.size();
        script.expect(contentState(k, 0, last ? s : s + 1, last));
    }
    script.note("completion, word, narrations; the restart comes 5 s after the completion began");
    script.wait(static_cast<int>(5 * FrameRate) + Margin);
    script.expect(contentState(k, 0, 0));
    script.note("a tab change");
    script.tap(art.tabButton(1));
    script.wait(SlideFrames);
    script.expect(contentState(k, 1, 0));
    script.note("the next content by the right arrow");
    script.tap(art.barButton("btRight"));
    script.wait(SlideFrames);
    script.expect(contentState((k + 1) % 14, 0, 0));
    const int other = (k + 5) % 14;
    script.note("content " + std::to_string(other) + " by the bar");
    script.tap(art.barButton("btContent" + std::to_string(other + 1)));
    script.wait(SlideFrames);
    script.expect(contentState(other, 0, 0));
    script.note("home");
    script.tap(art.homeButton());
    script.wait(SlideFrames);
    script.expect("menu");
    script.tap(art.wordButton((k + 1) % 14));
    script.wait(SlideFrames);
    script.expect(contentState((k + 1) % 14, 0, 0));
    return script;
}

Script randomRoad(Art& art, int frames)
{
    std::mt19937 random(20270101u);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto chance = [&](double p) { return uniform(0, 1) < p; };
    std::vector<Point> targets;
    for (int k = 0; k < 14; ++k) {
        targets.push_back(art.wordButton(k));
        targets.push_back(art.barButton("btContent" + std::to_string(k + 1)));
    }
    for (int t = 0; t < 5; ++t) {
        targets.push_back(art.tabButton(t));
    }
    targets.push_back(art.barButton("btLeft"));
    targets.push_back(art.barButton("btRight"));
    targets.push_back(art.homeButton());
    std::vector<std::vector<Art::Stroke>> strokes;
    for (int k = 0; k < 14; ++k) {
        strokes.push_back(art.strokes(k));
    }

    Script script;
    script.note("random touches, seed 20270101");
    script.frame = 100;
    while (script.frame < frames) {
        double kind = uniform(0, 1);
        if (kind < 0.35) {
            script.tap(targets[static_cast<std::size_t>(uniform(0, static_cast<double>(targets.size())))]);
        } else if (kind < 0.6) {
            const auto& letter = strokes[static_cast<std::size_t>(uniform(0, 14))];
            const auto& stroke = letter[static_cast<std::size_t>(uniform(0, static_cast<double>(letter.size())))];
            traceStroke(script, stroke);
        } else if (kind < 0.98) {
            Point p{uniform(-20, 1044), uniform(-20, 788)};
            script.step("down", p);
            for (int moves = static_cast<int>(uniform(0, 25)); moves > 0; --moves) {
                p = {p.x + uniform(-40, 40), p.y + uniform(-40, 40)};
                script.frame += chance(0.7) ? 1 : 0;
                script.step("move", p);
            }
            ++script.frame;
            script.text << script.frame << (chance(0.05) ? " cancel\n" : " up " + std::to_string(p.x) + " " +
                                                                              std::to_string(p.y) + "\n");
        } else {
            script.text << script.frame << " deactivate\n";
            script.wait(static_cast<int>(uniform(1, 60)));
            script.text << script.frame << " activate\n";
        }
        script.wait(static_cast<int>(uniform(1, 45)));
    }
    script.frame = frames;
    script.step("up", {512, 384});
    // The app still answers: once a restart or a slide has had its time, home (on the menu, that spot opens the
    // info popup), a tap on an empty spot of the menu (which closes the popup), then a word.
    script.note("home, an empty spot, word 3");
    script.wait(static_cast<int>(5 * FrameRate) + SlideFrames + Margin);
    script.tap(art.homeButton());
    script.wait(40);
    script.tap(EmptyMenuSpot);
    script.wait(SlideFrames);
    script.expect("menu");
    script.tap(art.wordButton(3));
    script.wait(SlideFrames);
    script.expect(contentState(3, 0, 0));
    return script;
}

void write(const std::string& path, const std::string& text)
{
    std::ofstream file(path);
    file << text;
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: make_roads OUT_FOLDER [MOVIE_FILE]\n";
        return 2;
    }
#ifdef QV_ART_MOVIE
    std::string movie = argc > 2 ? argv[2] : QV_ART_MOVIE;
#else
    if (argc < 3) {
        std::cerr << "make_roads: no movie file given\n";
        return 2;
    }
    std::string movie = argv[2];
#endif
    try {
        platform::movie::ApplicationDomain::loadIntoCurrentDomain(movie);
        Art art;
        const std::string folder = argv[1];
        const auto save = [&](const std::string& name, const Script& script) {
            write(folder + "/" + name + ".touches", script.text.str());
            write(folder + "/" + name + ".expect", script.expected.str());
        };
        for (int k = 0; k < 14; ++k) {
            save("road-" + std::to_string(k), contentRoad(art, k));
        }
        save("random-20000", randomRoad(art, 20000));
    } catch (const std::exception& error) {
        std::cerr << "make_roads: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
