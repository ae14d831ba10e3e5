#include "art/symbols/Markers.h"

#include "art/symbols/Scenes.h"

#include <cmath>
#include <functional>
#include <stdexcept>

namespace art::symbols {

namespace {

constexpr double BadgeRadius = 27;
constexpr double BadgeReach = BadgeRadius * 1.18;  // at the top of its pulse
constexpr double FlagSwing = 8;                    // degrees to either side
// The object resting at a stroke's start: a picture of radius up to about 120 at scale 0.42, its twinkle above it.
constexpr double ObjectReach = 60;
constexpr double Gap = 4;
constexpr double TracedHalfWidth = MotionThickness / 2;
// The part of the stage that no bar or button covers: the home button (top left), the tab bar (right, from x = 863)
// and the bottom bar (from y = 670).
constexpr double SafeLeft = 100, SafeRight = 850, SafeTop = 4, SafeBottom = 664;
constexpr double Degrees = 3.14159265358979 / 180;

// The flag's outline, pole foot at (0, 0), cloth to the right.
const std::vector<Point>& flagOutline() {
    static const std::vector<Point> outline = [] {
        std::vector<Point> points = {{-3, -40}, {3, -40}, {-3, 4}, {3, 4}, {34, -30}, {3, -18}};
        for (int i = 0; i < 12; ++i) {
            points.push_back({7 * std::cos(i * 30 * Degrees), 4 + 7 * std::sin(i * 30 * Degrees)});
        }
        return points;
    }();
    return outline;
}

Point turned(Point v, double degrees) {
    const double c = std::cos(degrees * Degrees), s = std::sin(degrees * Degrees);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Point unit(Point v) {
    const double n = std::hypot(v.x, v.y);
    return {v.x / n, v.y / n};
}

bool insideSafeArea(Point p, double margin) {
    return p.x - margin >= SafeLeft && p.x + margin <= SafeRight && p.y - margin >= SafeTop && p.y + margin <= SafeBottom;
}

bool clearOfStrokes(Point p, double reach, const std::vector<model::Polyline>& drawn) {
    for (const model::Polyline& line : drawn) {
        if (model::distanceToPolyline(p, line) < TracedHalfWidth + reach + Gap) {
            return false;
        }
    }
    return true;
}

// The first clear point from `from` along `direction`, turned by 15 degrees at a time to either side (the side away
// from `away` first), at distances from `nearest` to `nearest` + 80.
Point firstClear(Point from, Point direction, Point away, double nearest, const std::function<bool(Point)>& clear) {
    for (int turn = 0; turn <= 180; turn += 15) {
        double sides[2] = {double(turn), double(-turn)};
        if (distance(from + turned(direction, -turn), away) > distance(from + turned(direction, turn), away)) {
            std::swap(sides[0], sides[1]);
        }
        for (const double side : sides) {
            for (double d = nearest; d <= nearest + 80; d += 2) {
                const Point p = from + turned(direction, side) * d;
                if (clear(p)) {
                    return p;
                }
            }
        }
    }
    throw std::logic_error("no clear place for a stroke's marker");
}

bool flagClear(Point foot, bool facesLeft, Point badge, const std::vector<model::Polyline>& drawn) {
    for (const double swing : {-FlagSwing, 0.0, FlagSwing}) {
        for (Point q : flagOutline()) {
            q = turned({facesLeft ? -q.x : q.x, q.y}, facesLeft ? -swing : swing);
            const Point p = foot + q;
            if (!insideSafeArea(p, 0) || !clearOfStrokes(p, 0, drawn) || distance(p, badge) < BadgeReach + Gap) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

MarkerPlaces placeMarkers(const model::Letter& letter, int stroke) {
    // What is drawn over the scene while the stroke is traced: the strokes before it and itself.
    std::vector<model::Polyline> drawn;
    for (int s = 0; s <= stroke; ++s) {
        drawn.push_back(letter.strokes[std::size_t(s)].samples());
    }
    const model::Polyline& samples = drawn.back();
    const Point centre = model::LetterBox::centre();
    MarkerPlaces places;
    const Point start = samples.front();
    places.badge = firstClear(start, unit(start - samples[3]), centre, ObjectReach + BadgeReach + Gap, [&](Point p) {
        return insideSafeArea(p, BadgeReach) && clearOfStrokes(p, BadgeReach, drawn);
    });
    if (!letter.strokes[std::size_t(stroke)].isClosed()) {
        const Point end = samples.back();
        places.flag = firstClear(end, unit(end - samples[samples.size() - 4]), centre, 0, [&](Point p) {
            return flagClear(p, p.x < centre.x, places.badge, drawn);
        });
        places.flagFacesLeft = places.flag.x < centre.x;
    }
    return places;
}

void addMarkerSymbols(Library& library) {
    for (int number = 1; number <= 4; ++number) {
        Gfx badge;
        badge.disc(0, 0, BadgeRadius, 0xffffff).disc(0, 0, BadgeRadius - 5, 0x2e9d4f);
        library.add("startBadge" + std::to_string(number),
                    sprite({anonymous(badge.shape()), textSpan(std::to_string(number), 26, 0xffffff, -22, -17, 44, 34)}));
    }
    Gfx flag;
    flag.box(-3, -40, 6, 44, 3, 0x6d4c41).blob({{3, -40}, {34, -30}, {3, -18}}, 0xff7043).disc(0, 4, 7, 0xff7043);
    library.add("endFlag", flag.shape());
}

}  // namespace art::symbols
